/*
 * Spreads a number of shots around the aimed point. Each action first picks all its places, then
 * builds one handle per place, overwrites its end and passes it to `SkillShower::Fly`, which plays
 * the warning and launches at once or after the delay. The two actions differ in how they redraw a
 * place that is too near an earlier one.
 */
#include "combat/skills/actions/shower_actions.h"

#include "combat/projectiles/fly_handle.h"
#include "foundation/time/my_time_manager.h"

namespace game {

namespace {

// Once the redraws are used up the last place is taken even if it is crowded, so spacing is an aim
// and not a guarantee.
constexpr int kWanderingRedraws = 11;
constexpr int kCentredRedraws = 6;

}  // namespace

REGISTER_ASSET(SkillAction_FlyingManyObject);
REGISTER_ASSET(SkillAction_FlyingManyObjects);

void SkillShower::Describe(Fields& fields) {
    fields("deleyFire", deleyFire);
    fields("count", count);
    fields("randomRange", randomRange);
    fields("waringEffect", waringEffect);
    fields("repeatRange", repeatRange);
}

Vec3 SkillShower::PointAround(Vec3 centre) const {
    // The area is a square, not a circle: with a range of 3, a corner lies about 4.2 from the
    // centre. The height stays the centre's.
    const float x = Random::Range(-randomRange, randomRange);
    const float z = Random::Range(-randomRange, randomRange);
    return centre + Vec3(x, 0, z);
}

bool SkillShower::IsCrowded(Vec3 point, const std::vector<Vec3>& taken) const {
    // A range of zero turns the check off. A place exactly `repeatRange` away still counts as
    // crowded.
    return repeatRange > 0 &&
           std::any_of(taken.begin(), taken.end(), [&](Vec3 other) { return Distance(point, other) <= repeatRange; });
}

void SkillShower::Fly(const SkillContext& ctx, const Shared<SkillAction_FlyinObject>& shot,
                      const Shared<FlyHandle>& flight) const {
    // The warning marks the handle's end, so the caller must set that before calling `Fly`.
    PlayCastEffect(waringEffect, ctx, flight->EndPosition);
    if (deleyFire > 0) {
        // Owned by the caster, so that it cannot fire into the next scene.
        MyTimeManager::AddTimeTask(deleyFire, {ctx.SelfNode(), [shot, flight] { shot->Launch(flight); }});
    } else {
        shot->Launch(flight);
    }
}

void SkillAction_FlyingManyObject::Describe(Fields& fields) {
    SkillAction_FlyinObject::Describe(fields);
    SkillShower::Describe(fields);
}

void SkillAction_FlyingManyObject::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx, const Skill::ActionInfo&) {
    const Vec3 centre = CreateFlyingSetting(ctx, true)->EndPosition;
    // A count of zero or less leaves this empty, and no shot is launched.
    std::vector<Vec3> points;
    while (Count(points) < count) points.push_back(randomRange > 0 ? NextPoint(centre, points) : centre);
    for (const Vec3& point : points) {
        const Shared<FlyHandle> flight = CreateFlyingSetting(ctx, true);
        flight->EndPosition = point;
        Fly(*ctx, SharedFrom(this), flight);
    }
}

Vec3 SkillAction_FlyingManyObject::NextPoint(Vec3 centre, const std::vector<Vec3>& taken) const {
    Vec3 point = PointAround(centre);
    // Each redraw starts from the rejected place. With a range of 3, the first draw and eleven
    // redraws can drift up to 36 from the centre on one axis.
    for (int i = 0; i < kWanderingRedraws && IsCrowded(point, taken); ++i) point = PointAround(point);
    return point;
}

void SkillAction_FlyingManyObjects::Describe(Fields& fields) {
    fields("flySetting", flySetting);
    SkillShower::Describe(fields);
    fields("oneLockTarget", oneLockTarget);
}

void SkillAction_FlyingManyObjects::Do(const Shared<Skill>&, const Shared<SkillContext>& ctx,
                                       const Skill::ActionInfo&) {
    // This handle is never launched. It only yields the aimed point with the shot's own end offset
    // added, and `false` keeps it from playing a flash.
    const Vec3 centre = flySetting->CreateFlyingSetting(ctx, false)->EndPosition;
    std::vector<Vec3> points;
    while (Count(points) < count) {
        // A locked first shot still enters the list, so later ones try to keep away from the
        // centre.
        const bool strays = randomRange > 0 && !(oneLockTarget && points.empty());
        points.push_back(strays ? GetNotRepeatRange(centre, points) : centre);
    }
    for (int i = 0; i < count; ++i) {
        const Shared<FlyHandle> flight = flySetting->CreateFlyingSetting(ctx, i == 0);
        flight->EndPosition = points.at(i);
        Fly(*ctx, flySetting, flight);
    }
}

Vec3 SkillAction_FlyingManyObjects::GetNotRepeatRange(Vec3 centre, const std::vector<Vec3>& taken) const {
    Vec3 point = PointAround(centre);
    // Redraws around the centre, so the place stays within `randomRange` however often it is
    // rejected.
    for (int i = 0; i < kCentredRedraws && IsCrowded(point, taken); ++i) point = PointAround(centre);
    return point;
}

}  // namespace game
