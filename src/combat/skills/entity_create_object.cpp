/*
 * Finds the behaviour component on an effect's object and runs it for a cast, with the effect's
 * release as the signal that stops it.
 */
#include "combat/skills/entity_create_object.h"

#include "combat/effects/fx_handle.h"
#include "combat/skills/skill_context.h"

namespace game {

Ref<IEntityCreateObject> BehaviourOf(const Shared<FXHandle>& effect) {
    return effect && effect->fxObject ? effect->fxObject->GetComponent<IEntityCreateObject>() : nullptr;
}

Ref<IEntityCreateObject> StartBehaviourOf(const Shared<FXHandle>& effect, const Shared<SkillContext>& ctx) {
    const Ref<IEntityCreateObject> behaviour = BehaviourOf(effect);
    // Nothing starts for an effect that has already completed or a caster that is gone.
    if (!behaviour || effect->isComplete || !ctx->self) return nullptr;
    // An effect may wait in the pool without being deactivated.
    effect->setting.OnRelease += {behaviour, &IEntityCreateObject::StopBehaviour};
    behaviour->StartBehaviour(ctx->self, ctx);
    return behaviour;
}

}  // namespace game
