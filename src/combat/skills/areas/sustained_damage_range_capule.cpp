/*
 * Runs a damaging beam between two points and draws it with a line and an effect at either end.
 * Place computes both ends from the cast and stores them, and CheckHit later searches the capsule
 * between the stored points, so what is drawn and what hurts agree. With alwayUpdate a second
 * updater, apart from the damage clock, repeats Place; without it the beam stays where it started.
 */
#include "combat/skills/areas/sustained_damage_range_capule.h"

#include "combat/effects/effect_controllers.h"
#include "combat/queries/detection_range_tools.h"
#include "combat/skills/skill_context.h"
#include "foundation/update/update_action.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

void StopFollowing(const Shared<UpdateAction>& following) {
    following->Set([] {});  // It may still tick once.
    UpdateManager::UnRegistLogic(following);
}

}  // namespace

REGISTER_COMPONENT(SustainedDamageRangeCapule);

void SustainedDamageRangeCapule::Describe(Fields& fields) {
    SustainedDamageRangeBase::Describe(fields);
    fields("alwayUpdate", alwayUpdate);
    fields("usePresetStartPosition", usePresetStartPosition);
    fields("startPerSetReative", startPerSetReative);
    fields("persetStartPosition", persetStartPosition);
    fields("usePresetEndPosition", usePresetEndPosition);
    fields("endPerSetReative", endPerSetReative);
    fields("persetEndPosition", persetEndPosition);
    fields("startPosition", startPosition);
    fields("endPosition", endPosition);
    fields("radius", radius);
    fields("lineController", lineController);
    fields("startPositionFX", startPositionFX);
    fields("endPositionFX", endPositionFX);
    fields("SkillFirePointIndex", SkillFirePointIndex);
    fields("endPositionOffset", endPositionOffset);
}

void SustainedDamageRangeCapule::StartBehaviour(Ref<BaseEntity> owner, Shared<SkillContext> ctx) {
    SustainedDamageRangeBase::StartBehaviour(owner, ctx);
    // Must follow the base start, which first stops any earlier use and thereby hides the beam. It
    // also gives the ends their values before the first check, one interval later.
    Place(*ctx);
    if (!alwayUpdate) return;

    const auto follow = [this, ctx] {
        // While paused, or once the caster is gone, the beam keeps its last place.
        if (TimeScale() != 0 && ctx->self) Place(*ctx);
    };
    following = MakeShared<UpdateAction>(Action<>(this, follow));
    UpdateManager::RegistLogic(following);
    // The handler holds on to its own updater and does not read `following`, which may belong to a
    // later start by the time this cast stops. It ends the following alone; the damage clock is
    // left running.
    ctx->onStop += {this, [update = Ref(*following)] {
                        if (update) StopFollowing(SharedFrom(update.Get()));
                    }};
}

void SustainedDamageRangeCapule::StopBehaviour() {
    // Emptying the member first means a repeated stop finds nothing left to unregister.
    if (following) StopFollowing(std::exchange(following, nullptr));
    SustainedDamageRangeBase::StopBehaviour();
    if (lineController) lineController->ClearPositions();
    Show(false);
}

void SustainedDamageRangeCapule::CheckHit() {
    // An atkP of 0 or less makes a beam that is only for show. Without its owner the beam stops
    // hurting, unlike the sphere, which goes on with the last damage.
    if (atkP <= 0 || !m_owner) return;
    // Set before Hurt, because damageInfo is what is sent to each victim.
    damageInfo.hitFromPosition = startPosition;
    Hurt(DetectionRangeTools::GetInCapsuleEntity(startPosition, endPosition, radius, {}, {}, ignoreTags));
}

void SustainedDamageRangeCapule::Place(const SkillContext& ctx) {
    // A preset is a local point of its reference object, so it turns and moves with that object.
    // With an unrotated, unscaled reference at (2, 0, 0), a preset of (0, 0, 5) lands at (2, 0,
    // 5).
    startPosition = usePresetStartPosition ? Reference(startPerSetReative, ctx)->TransformPoint(persetStartPosition)
                                           : ctx.GetSkillFirePoint(SkillFirePointIndex)->Position();
    // Without a preset the end is the cast's target position, read again at each call, so a
    // following beam tracks any change to it.
    endPosition = usePresetEndPosition ? Reference(endPerSetReative, ctx)->TransformPoint(persetEndPosition)
                                       : ctx.targetPosition + endPositionOffset;
    if (startPositionFX) startPositionFX->SetPosition(startPosition);
    if (endPositionFX) endPositionFX->SetPosition(endPosition);
    Show(true);
    if (lineController) lineController->SetPositions({startPosition, endPosition});
}

Ref<SceneObject> SustainedDamageRangeCapule::Reference(PerSetReative kind, const SkillContext& ctx) const {
    switch (kind) {
        // `Owner` means the chosen fire point of the caster, not the caster's root, so
        // SkillFirePointIndex matters for presets as well.
        case PerSetReative::Owner: return ctx.GetSkillFirePoint(SkillFirePointIndex);
        case PerSetReative::Self: return Object();
    }
    throw Error("未知的相对方式");
}

void SustainedDamageRangeCapule::Show(bool shown) const {
    if (lineController) lineController->Object()->SetActive(shown);
    if (startPositionFX) startPositionFX->SetActive(shown);
    if (endPositionFX) endPositionFX->SetActive(shown);
}

}  // namespace game
