/*
 * Moves the caster along an interpolated path from where it stands to a computed end. `Landing`
 * turns a goal into that end, and `Leap` builds the path, gives it a callback that sets the
 * caster's position, and adds it to the cast's updates. The start is read once, when the leap
 * begins. The hop reuses both steps and differs in its goal.
 */
#include "combat/skills/actions/leap_actions.h"

namespace game {

namespace {

constexpr float kHopLength = 2;

}  // namespace

REGISTER_ASSET(SkillAction_DisplacementInterpolation);
REGISTER_ASSET(SkillAction_ShortJump);

void SkillAction_DisplacementInterpolation::Describe(Fields& fields) {
    fields("interpolationType", interpolationType);
    fields("speedType", speedType);
    fields("speed", speed);
    fields("slerpCenterOffset", slerpCenterOffset);
    fields("targetPosOffset", targetPosOffset);
}

void SkillAction_DisplacementInterpolation::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                               const Skill::ActionInfo&) {
    Leap(ctx, Landing(*ctx, ctx->targetPosition));
}

Vec3 SkillAction_DisplacementInterpolation::Landing(const SkillContext& ctx, Vec3 goal) const {
    // The offset turns with the line of travel. From (0, 0, 0) towards (5, 0, 0), an offset of (0,
    // 0, 1) becomes (1, 0, 0), so the leap ends at (6, 0, 0).
    return goal + TurnedTo(Normalized(goal - ctx.SelfNode()->Position()), targetPosOffset);
}

void SkillAction_DisplacementInterpolation::Leap(const Shared<SkillContext>& ctx, Vec3 end) const {
    const Ref<SceneObject> caster = ctx->SelfNode();
    const Vec3 start = caster->Position();
    Shared<InterpolationUpdateAction> path;
    if (interpolationType == Interpolation::Slerp) {
        path = MakeShared<SlerpInterpolationUpdateAction>(start, end, speedType, speed, slerpCenterOffset,
                                                          UpdateType::Logic);
    } else {
        path = MakeShared<LineInterpolationUpdateAction>(start, end, speedType, speed, UpdateType::Logic);
    }
    // Set before the path joins the cast's updates, so that its first tick already moves the
    // caster.
    path->SetUpdateAction({caster, [caster](Vec3 point, float) { caster->SetPosition(point); }});
    ctx->AddUpdate(path);
    // Off its list, it may still tick once.
    ctx->onStop += [path] { path->SetUpdateAction(nullptr); };
}

void SkillAction_ShortJump::Do(const Shared<Skill>& skill, const Shared<SkillContext>& ctx,
                               const Skill::ActionInfo& actionInfo) {
    const Ref<SceneObject> caster = ctx->SelfNode();
    // The cast's aimed point plays no part here.
    const Vec3 end = Landing(*ctx, caster->Position() + caster->Forward() * kHopLength);
    if (actionInfo.EffectOnActionPlay) PlayEntryEffect(*skill, *ctx, actionInfo, end);
    Leap(ctx, end);
}

}  // namespace game
