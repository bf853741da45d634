/*
 * Carries out one time line entry as a fixed sequence of steps. The aimed point is refreshed and
 * the caster turned before the effect is placed and the action runs, so both work with the new
 * aim.
 */
#include "combat/skills/skill_manager.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/base_boss_entity.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/actions/skill_action_base.h"
#include "foundation/audio/audio_manager.h"

namespace game {

namespace {

void FaceTarget(const SkillContext& ctx) {
    const Vec3 point = ctx.TargetNode()->Position();
    // A boss turns through its rotationAble, and not at all without one; other casters face the
    // target at once.
    if (!ctx.self.As<BaseBossEntity>()) {
        ctx.SelfNode()->LookAt(point);
    } else if (const Ref<RotationAble> rotation = ctx.self->rotationAble) {
        rotation->LookToBySpeed(point, Space::Self);
    }
}

}  // namespace

void SkillManager::DoAction(const Shared<Skill>& skill, const Skill::ActionInfo& action,
                            const Shared<SkillContext>& ctx) {
    if (action.Animatior != PlayAnimatorType::None) ctx->self->animator->SetAnimator(action.Animatior);
    // Throws without a target, so the entry's sound, effect and action are then skipped.
    if (action.UpdateTargetPosition) ctx->targetPosition = ctx->TargetNode()->Position();
    if (action.LookAtTargetPosition) FaceTarget(*ctx);
    if (action.SoundID != 0) AudioManager::Instance().PlaySounds(action.SoundID);
    if (action.EffectIndex > 0 && !action.EffectOnActionPlay)
        PlayEntryEffect(*skill, *ctx, action, ctx->targetPosition, EffectLoad::WhenReady, TargetUse::WhenPlacedByIt);
    if (action.Action) action.Action->Do(skill, ctx, action);
}

}  // namespace game
