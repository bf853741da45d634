/*
 * Carries out skill steps whose subject is the caster or something that belongs to it: its health,
 * its newest effect, its gun and its drones. Each `Do` reads what it needs from the cast's context
 * and passes the work on to a component or manager. The settings that `Describe` binds are read
 * but not changed by `Do`.
 */
#include "combat/skills/actions/caster_actions.h"

#include "actors/bosses/boss_entity_100501.h"
#include "actors/drones/uav_control_center.h"
#include "combat/effects/fx_handle.h"

namespace game {

namespace {

constexpr float kOverkill = 10;  ///< Times the full health.

// Works on a caster that carries the `BossEntity100501` component; both gun actions end here.
void ShowGun(const SkillContext& ctx, bool shown) {
    ctx.self->GetComponent<BossEntity100501>()->objGun->SetActive(shown);
}

// Throws when the component is absent, so callers can use the result without testing it.
Ref<UAVControlCenter> DronesOf(const SkillContext& ctx) {
    const Ref<UAVControlCenter> drones = ctx.self->GetComponent<UAVControlCenter>();
    if (!drones) throw Error("UAVControlCenter == null");
    return drones;
}

}  // namespace

REGISTER_ASSET(SkillAction_KillSelf);
REGISTER_ASSET(SkillAction_ScaleEffectByDistance);
REGISTER_ASSET(SkillAction_100501HideGun);
REGISTER_ASSET(SkillAction_100501ShowGun);
REGISTER_ASSET(SkillAction_UAVMoveToLocation);
REGISTER_ASSET(SkillAction_UAVUseSkill);

void SkillAction_KillSelf::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    // A caster with a full health of 500 gets a blow of 5000, whatever health it has left.
    DamageSendInfo blow{.damage = kOverkill * ctx->self->baseInfo->MaxHp(), .ignoreFlowDamageInfo = true};
    blow.SetTrueDamage(true);
    DamageManager::TransmitDamage(ctx->self, ctx->self, blow);
}

void SkillAction_ScaleEffectByDistance::Describe(Fields& fields) {
    fields("scaleK", scaleK);
    fields("disK", disK);
    fields("scaleAdd", scaleAdd);
}

void SkillAction_ScaleEffectByDistance::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                           const Skill::ActionInfo&) {
    // The empty test has to come first, because `back()` on an empty list is undefined.
    if (ctx->EffectHandles.empty() || ctx->EffectHandles.back()->isComplete) return;
    const float distance = Distance(ctx->SelfNode()->Position(), ctx->TargetNode()->Position());
    // With `disK` 5, `scaleAdd` 0.1 and a target 8 away, 0.3 is added to `scaleK`. A target nearer
    // than `disK` makes the sum smaller when `scaleAdd` is positive, and nothing clamps it.
    const Vec3 scale = scaleK + (distance - disK) * scaleAdd;
    const Shared<FXHandle> latest = ctx->EffectHandles.back();
    // The effect's object may not exist yet, so the scale waits for its creation. It keeps the
    // distance measured at the call, even if the target has moved since.
    latest->onCreateComplete([latest, scale] { latest->fxObject->SetLocalScale(scale); });
}

void SkillAction_100501HideGun::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    ShowGun(*ctx, false);
}

void SkillAction_100501ShowGun::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    ShowGun(*ctx, true);
}

void SkillAction_UAVMoveToLocation::Describe(Fields& fields) {
    fields("updateWorldLocation", updateWorldLocation);
    fields("locationIndex", locationIndex);
    fields("moveSpeed", moveSpeed);
    fields("moveAnimation", moveAnimation);
}

void SkillAction_UAVMoveToLocation::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                       const Skill::ActionInfo&) {
    const Ref<UAVControlCenter> drones = DronesOf(*ctx);
    // Recording must precede the move, which otherwise goes by the locations recorded before.
    if (updateWorldLocation) drones->RecordWorldLocation();
    drones->TransfromToWorldLocation(locationIndex, moveSpeed, moveAnimation);
}

void SkillAction_UAVUseSkill::Describe(Fields& fields) { fields("skillIndex", skillIndex); }

void SkillAction_UAVUseSkill::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    DronesOf(*ctx)->UseSkill(skillIndex, ctx);
}

}  // namespace game
