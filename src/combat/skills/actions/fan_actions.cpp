/*
 * Turns one shot setting into many by spreading it over evenly spaced yaws. `SkillFanBase::Do`
 * goes through the directions and calls `Serve` for each, at once or on a timer, and the
 * subclasses decide what a direction yields: a flying shot, a row of placed objects, a single
 * object or a drawn line. They build their flights with `Aim`, which gives the direction, and then
 * set the start and end themselves or through `CreateHandle`. The setting object is shared by all
 * directions of a fan and is switched to the forward type before any flight is made.
 */
#include "combat/skills/actions/fan_actions.h"

#include "combat/effects/fx_handle.h"
#include "combat/projectiles/fly_handle.h"
#include "combat/skills/entity_create_object.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "foundation/tasks/coroutine_manager.h"

namespace game {

namespace {

constexpr int kPlacesPerRow = 5;
constexpr int kNearPlaces = 2;
constexpr int kNearPlaceHighestRoll = 30;  ///< Of 0 to 99.
constexpr float kRowSecondsApart = 0.2f;

constexpr float kLineHeight = 0.5f;
constexpr float kLongestLeg = 200;

// Gives the caster's position followed by one point per wall met. The first ray leaves from the
// shot's start, not from the caster. With a `reflectCount` of 2 and a wall on each leg, there are
// three points.
std::vector<Vec3> BouncePath(const SceneObject& caster, const FlyHandle& flight) {
    const LayerMask walls = LayerMask::Named({"Reflect", "ActivityMapChunk"});
    std::vector<Vec3> points{WithY(caster.Position(), kLineHeight)};
    Ray leg{WithY(flight.StartPosition, kLineHeight), flight.Dirction};
    for (int i = 0; i < flight.reflectCount; ++i) {
        const std::optional<RaycastHit> hit = Physics::Raycast(leg, kLongestLeg, walls);
        // A leg that meets no wall within its reach adds no point, so the path ends at the last
        // wall.
        if (!hit) break;
        points.push_back(hit->point);
        // Flattening keeps the next leg level even when the wall leans, and normalizing restores
        // its unit length. A leg along (0.6, 0, 0.8) that meets a wall with normal (-1, 0, 0) goes
        // on along (-0.6, 0, 0.8).
        leg = {WithY(hit->point, kLineHeight), Normalized(WithY(Reflect(leg.direction, hit->normal), 0))};
    }
    return points;
}

// Gives null while the effect has no object yet, which is why the callers ask for loading
// `AtOnce`.
Ref<LineRenderer> LineOf(const Shared<FXHandle>& effect) {
    return effect && effect->fxObject ? effect->fxObject->GetComponent<LineRenderer>() : nullptr;
}

void DrawPath(Ref<LineRenderer> line, const SceneObject& caster, const FlyHandle& flight) {
    if (!line) return Log::Error("缺少LineRenderer组件");
    line->positions = BouncePath(caster, flight);
}

}  // namespace

REGISTER_ASSET(SkillAction_FlyingObjectsWithAngle);
REGISTER_ASSET(SkillAction_FlyingObjectsWithAngleForward);
REGISTER_ASSET(SkillAction_FlyingObjectsWithAngle060603);
REGISTER_ASSET(SkillAction_FlyingObjectToEndPos);
REGISTER_ASSET(SkillAction__FlyingAngleTipLine);

void SkillFanBase::Describe(Fields& fields) {
    fields("flySetting", flySetting);
    fields("count", count);
    fields("angleFromTo", angleFromTo);
    fields("startDistance", startDistance);
    fields("startPositionRotationLR", startPositionRotationLR);
    fields("distance", distance);
    fields("distanceOffset", distanceOffset);
    fields("spaceTime", spaceTime);
    fields("waringEffect", waringEffect);
    fields("onlySetRotationY", onlySetRotationY);
    fields("onceSkillFirePointEffect", onceSkillFirePointEffect);
}

void SkillFanBase::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    // Has to come before the first flight is created, so that every direction starts from the
    // caster's forward.
    ForceForward();
    // Taken once, so the ends of delayed shots are measured from the same point even if the caster
    // walks on.
    const Vec3 origin = ctx->SelfNode()->Position();
    for (int i = 0; i < count; ++i) {
        // The first direction is served at once. With a `spaceTime` of 0.1 and four directions,
        // the others follow after 0.1, 0.2 and 0.3 seconds.
        if (i > 0 && spaceTime > 0) {
            ctx->AddTimer(spaceTime * static_cast<float>(i), {this, [this, ctx, origin, i] { Serve(ctx, origin, i); }});
        } else {
            Serve(ctx, origin, i);
        }
    }
}

void SkillFanBase::ForceForward() const { flySetting->Type = SkillAction_FlyinObject::DirctionType::SelfForward; }

Shared<FlyHandle> SkillFanBase::Aim(const Shared<SkillContext>& ctx, int i) const {
    const auto [first, last] = angleFromTo;
    // From -30 to 30 with a count of 5, the step is 60 / 4 = 15, which gives -30, -15, 0, 15 and
    // 30. A count of 1 is kept apart to avoid dividing by zero.
    const float space = count > 1 ? static_cast<float>(last - first) / static_cast<float>(count - 1) : 0;
    const Shared<FlyHandle> flight = flySetting->CreateFlyingSetting(ctx, !onceSkillFirePointEffect || i == 0);
    // The yaw turns the direction that the setting has just worked out, so the angles are relative
    // to it.
    flight->Dirction = Euler(0, static_cast<float>(first) + space * static_cast<float>(i), 0) * flight->Dirction;
    return flight;
}

Shared<FlyHandle> SkillFanBase::CreateHandle(const Shared<SkillContext>& ctx, Vec3 origin, int i) const {
    const SceneObject& caster = *ctx->SelfNode();
    const Shared<FlyHandle> flight = Aim(ctx, i);
    // This reads the end chosen by the setting, so it must run before the next statement
    // overwrites it. With `distance` 0, an end 7 away and a `distanceOffset` of 1, the shot
    // reaches 8.
    const float reach = distance > 0 ? distance : Distance(flight->EndPosition, caster.Position());
    flight->EndPosition = origin + flight->Dirction * (reach + distanceOffset) + flySetting->EndPositionOffset;
    ShiftStart(caster, *flight);
    return flight;
}

void SkillFanBase::ShiftStart(const SceneObject& caster, FlyHandle& flight) const {
    flight.StartPosition += flight.Dirction * startDistance;
    if (startPositionRotationLR == 0) return;
    // The turn is made in the caster's local space, so the start circles the caster and not the
    // world's origin: a local start of (0, 0, 2) turned by 180 becomes (0, 0, -2). The direction
    // and the end stay as they were.
    const Vec3 local = caster.InverseTransformPoint(flight.StartPosition);
    flight.StartPosition = caster.TransformPoint(Euler(0, startPositionRotationLR, 0) * local);
}

void SkillFanBase::Flying(const SkillContext& ctx, const Shared<FlyHandle>& flight) const {
    flySetting->Launch(flight);
    MarkEnd(ctx, *flight);
}

void SkillFanBase::MarkEnd(const SkillContext& ctx, const FlyHandle& flight) const {
    const Shared<FXHandle> warning = PlayCastEffect(waringEffect, ctx, flight.EndPosition);
    if (!warning || !onlySetRotationY) return;
    // The rotation can be set only once the object exists. The yaw is kept and the other two
    // angles are cleared, so (20, 45, 10) becomes (0, 45, 0).
    warning->onCreateComplete([warning] {
        warning->fxObject->SetEulerAngles({0, warning->fxObject->EulerAngles().y, 0});
    });
}

void SkillAction_FlyingObjectsWithAngleForward::Describe(Fields& fields) {
    SkillFanBase::Describe(fields);
    fields("AngleLength", AngleLength);
    fields("fOwnerDistance", fOwnerDistance);
    fields("fInterval", fInterval);
}

void SkillAction_FlyingObjectsWithAngleForward::Serve(const Shared<SkillContext>& ctx, Vec3, int i) {
    const SceneObject& caster = *ctx->SelfNode();
    // The first and last rows are the outer ones, so a fan of one or two rows has no inner row.
    const bool isInnerRow = i != 0 && i != count - 1;
    for (int k = 0; k < kPlacesPerRow; ++k) {
        // Rolls of 31 to 99 skip the place, so each near place of an inner row is filled about 31
        // times in 100. Every place rolls for itself.
        if (isInnerRow && k < kNearPlaces && Random::Range(0, 100) > kNearPlaceHighestRoll) continue;
        const auto steps = static_cast<float>(k);
        const Shared<FlyHandle> flight = Aim(ctx, i);
        // With `fOwnerDistance` 2 and `fInterval` 1.5, the places lie 2, 3.5, 5, 6.5 and 8 from
        // the caster. They are fixed now, although the launches come later.
        Route(caster, *flight, caster.Position() + flight->Dirction * (fOwnerDistance + fInterval * steps));
        flight->isHitOnComplete = false;
        flight->Angle = {0, Random::Range(0, 360), 0};
        const auto launch = [this, ctx, flight] {
            // The caster or the target may be gone by the time the wait is over; the object is
            // then left out.
            if (ctx->self && ctx->target) Flying(*ctx, flight);
        };
        // The first place waits 0 seconds. At 0.2 apart, the fifth appears after 0.8.
        CoroutineManager::WaitForSeconds(SecondsApart() * steps, {SharedFrom(this), launch});
    }
}

float SkillAction_FlyingObjectsWithAngleForward::SecondsApart() const { return kRowSecondsApart; }

void SkillAction_FlyingObjectsWithAngleForward::Route(const SceneObject&, FlyHandle& flight, Vec3 place) const {
    // Start and end are the same point, so the object has no way to travel.
    flight.StartPosition = flight.EndPosition = place;
}

void SkillAction_FlyingObjectsWithAngle060603::Describe(Fields& fields) {
    SkillAction_FlyingObjectsWithAngleForward::Describe(fields);
    fields("fTimeInterval", fTimeInterval);
    fields("hitCreateObject", hitCreateObject);
}

void SkillAction_FlyingObjectsWithAngle060603::Route(const SceneObject& caster, FlyHandle& flight, Vec3 place) const {
    // The end is put at world height 0, while the start stays the setting's own, shifted as for
    // other fans.
    flight.EndPosition = WithY(place, 0);
    ShiftStart(caster, flight);
}

void SkillAction_FlyingObjectToEndPos::Describe(Fields& fields) {
    SkillFanBase::Describe(fields);
    fields("AngleLength", AngleLength);
    fields("fOwnerDistance", fOwnerDistance);
    fields("vEndPosOffset", vEndPosOffset);
    fields("fScale", fScale);
}

void SkillAction_FlyingObjectToEndPos::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                          const Skill::ActionInfo&) {
    ForceForward();
    // Direction 0 alone is served, so `count` and `spaceTime` have no effect here.
    Serve(ctx, ctx->SelfNode()->Position(), 0);
}

void SkillAction_FlyingObjectToEndPos::Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) {
    const Shared<FlyHandle> flight = Aim(ctx, i);
    flight->EndPosition = origin + flight->Dirction * fOwnerDistance + flySetting->EndPositionOffset + vEndPosOffset;
    flight->StartPosition = flight->EndPosition;
    const Ref<SceneObject> placed = flySetting->Launch(flight);
    // The object is scaled and started only if the shot is flying after the launch; the end is
    // marked in either case.
    if (flight->IsFlying()) {
        placed->SetLocalScale(Vec3(fScale));
        if (const auto behaviour = placed->GetComponent<IEntityCreateObject>())
            behaviour->StartBehaviour(ctx->self, ctx);
    }
    MarkEnd(*ctx, *flight);
}

void SkillAction__FlyingAngleTipLine::Describe(Fields& fields) {
    SkillFanBase::Describe(fields);
    fields("tipLine", tipLine);
    fields("bFollowTarget", bFollowTarget);
}

void SkillAction__FlyingAngleTipLine::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                         const Skill::ActionInfo&) {
    ForceForward();
    // All lines are drawn in the same call; `spaceTime` is not used.
    for (int i = 0; i < count; ++i) Serve(ctx, ctx->SelfNode()->Position(), i);
}

void SkillAction__FlyingAngleTipLine::Serve(const Shared<SkillContext>& ctx, Vec3 origin, int i) {
    if (bFollowTarget) return CreateLineFollow(ctx, origin, i);
    CreateLine(ctx, origin, i);
}

void SkillAction__FlyingAngleTipLine::CreateLine(const Shared<SkillContext>& ctx, Vec3 origin, int i) const {
    // This flight serves for its geometry and is not launched. The bounce count is checked before
    // the effect is played, so a shot without bounces leaves no empty effect behind.
    const Shared<FlyHandle> flight = CreateHandle(ctx, origin, i);
    if (flight->reflectCount <= 0) return;
    DrawPath(LineOf(PlayCastEffect(tipLine, *ctx, ctx->targetPosition, EffectLoad::AtOnce)), *ctx->SelfNode(), *flight);
}

void SkillAction__FlyingAngleTipLine::CreateLineFollow(const Shared<SkillContext>& ctx, Vec3 origin, int i) {
    const Shared<FXHandle> effect = PlayCastEffect(tipLine, *ctx, ctx->targetPosition, EffectLoad::AtOnce);
    const Ref<LineRenderer> line = LineOf(effect);
    // Clears points left on the line, so that no old path shows before the first redraw.
    if (line) line->positions.clear();
    const auto redraw = [this, ctx, origin, i, effect, line, remaining = tipLine.Duration]() mutable {
        // Once the effect is over, its line may be another's.
        if ((effect && effect->isComplete) || !ctx->self || !ctx->target) return true;
        // A new flight for each poll picks up the caster's current facing, while the origin stays
        // the one from the call.
        const Shared<FlyHandle> flight = CreateHandle(ctx, origin, i);
        if (flight->reflectCount > 0) DrawPath(line, *ctx->SelfNode(), *flight);
        remaining -= Time::Delta();
        // With a duration of 1 and frames of 0.25, the fourth poll is the last. A duration of 0
        // still draws once.
        return remaining <= 0;
    };
    CoroutineManager::WaitForCheckFun({SharedFrom(this), redraw}, [] {});
}

}  // namespace game
