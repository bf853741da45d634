#include "combat/skills/actions/skill_action_base.h"

#include "combat/effects/effect_manager.h"

namespace game {

Shared<FXHandle> PlayCastEffect(const EffectPlayInfo& effect, const SkillContext& ctx, Vec3 point, EffectLoad load) {
    if (effect.Name.empty()) return nullptr;
    return EffectManager::PlayEffect(effect, ctx.SelfNode(), ctx.TargetNode(), point, load == EffectLoad::AtOnce);
}

Shared<FXHandle> PlayEntryEffect(const Skill& skill, SkillContext& ctx, const Skill::ActionInfo& entry, Vec3 point,
                                 EffectLoad load) {
    const std::optional<EffectPlayInfo> request = skill.FindEffect(entry);
    const Shared<FXHandle> effect = request ? PlayCastEffect(*request, ctx, point, load) : nullptr;
    if (!entry.IgnoreEffectHandle) ctx.AddEffect(effect);
    return effect;
}

}  // namespace game
