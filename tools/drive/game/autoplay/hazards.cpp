/*
 * Turns what is dangerous in the scene into flat capsules on the ground that a pilot can measure
 * itself against. `Look` gathers effects, shots aimed at the player, trap colliders and cars, and
 * passes each object through `Track`, which compares it with the previous look to get its velocity
 * and age. Effects and shots count only once they are old enough; traps and cars count at once.
 * `Hazard::Depth` then projects a capsule forward in time. `Look` must be called once per step
 * with the true time since the last call, since speeds and ages rest on it.
 */
#include "drive/game/autoplay/hazards.h"

#include "actors/traffic/car_info.h"
#include "actors/traps/tray_entity.h"
#include "combat/contacts/collider_detection.h"
#include "combat/effects/effect_manager.h"
#include "combat/effects/tip_line.h"
#include "combat/entity/entity_type.h"
#include "combat/projectiles/flying_object.h"
#include "combat/projectiles/flying_object_manager.h"
#include "combat/skills/areas/sustained_damage_range_capule.h"
#include "engine/scene/scenes.h"

namespace game::drive {

namespace {

constexpr float kReactionSeconds = 0.25f;
constexpr float kOverlookedShare = 0.2f;  ///< Of all dangers, it sees these late.
constexpr float kLateSeconds = 0.6f;
constexpr float kShotRadius = 3;
constexpr float kHighestShot = 8;    ///< Above it a shot is a lob, which has a marker.
constexpr float kFastestShot = 150;  ///< Anything faster is a pooled shot that has been fired anew.
constexpr float kFireWallReach = 12;
constexpr float kCarHalfLength = 6;
constexpr float kCarBerth = 6;

Vec3 OnGround(Vec3 point) { return WithY(point, 0); }

void AddMarker(std::vector<Hazard>& hazards, const std::string& name, const SceneObject& marker) {
    const Vec3 at = OnGround(marker.Position());
    const Vec3 size = marker.LocalScale();
    const Vec3 ahead = OnGround(marker.Forward());
    const auto add = [&](Vec3 from, Vec3 to, float radius) {
        hazards.push_back({.from = from, .to = to, .radius = radius, .hurtsNow = false});
    };
    // The name picks the shape: a lane runs ahead from the marker, a box is centred on it, and
    // anything unnamed here is a circle.
    if (HasText(name, "lane")) {
        add(at, at + ahead * size.z, size.x / 2);
    } else if (HasText(name, "box")) {
        const Vec3 side = Cross(kUp, ahead) * (size.x / 2);
        add(at - side, at + side, size.z / 2);
    } else if (HasText(name, "sector")) {
        // The sector becomes a circle that touches the marker: a scale of 10 puts the centre 5.5
        // ahead with radius 5.5, covering 0 to 11.
        const Vec3 middle = at + ahead * (size.x * 0.55f);
        add(middle, middle, size.x * 0.55f);
    } else {
        add(at, at, size.x);
    }
}

void AddTipLine(std::vector<Hazard>& hazards, const TipLine& line) {
    const std::vector<Vec3>& points = line.lineInfo.vecLine;
    const auto placed = [&](int i) { return OnGround(line.Object()->TransformPoint(points.at(i))); };
    for (int i = 1; i < Count(points); ++i) {
        hazards.push_back({.from = placed(i - 1), .to = placed(i), .radius = kShotRadius, .hurtsNow = false});
    }
}

Hazard AreaOf(Ref<SustainedDamageRangeBase> area) {
    const Vec3 at = OnGround(area->Object()->Position());
    if (const auto beam = area.As<SustainedDamageRangeCapule>()) {
        return {.from = OnGround(beam->startPosition), .to = OnGround(beam->endPosition), .radius = beam->radius};
    }
    if (const auto pool = area.As<SustainedDamageRangeSphere>()) return {.from = at, .to = at, .radius = pool->range};
    // Any other area is taken as a wall of fire across its forward direction, reaching 12 to each
    // side.
    const Vec3 side = Cross(kUp, area->Object()->Forward()) * kFireWallReach;
    return {.from = at - side, .to = at + side, .radius = kShotRadius};
}

void AddEffect(std::vector<Hazard>& hazards, const FXHandle& effect) {
    const SceneObject& object = *effect.fxObject;
    // An aiming line is looked for first, so an object that also carries a damage area counts as a
    // warning only.
    if (const auto line = object.GetComponentInChildren<TipLine>()) {
        AddTipLine(hazards, *line);
    } else if (const auto area = object.GetComponentInChildren<SustainedDamageRangeBase>()) {
        hazards.push_back(AreaOf(area));
    } else if (effect.name.starts_with("FX_warn_") || effect.name.starts_with("FX_shot_m")) {
        AddMarker(hazards, effect.name, object);
    }
}

/// Around the part of a trap that hurts, if that is switched on.
void AddTrap(std::vector<Hazard>& hazards, const Collider& reach, Vec3 velocity) {
    if (!reach.IsEnabled()) return;
    const Bounds box = reach.WorldBounds();
    if (box.max.y <= 0) return;
    // The capsule lies along the longer side. A box of 10 by 4 gives radius 2 and a line from 2 to
    // 8, which is then widened by 1; a square shrinks the line to a point.
    const float radius = std::min(box.max.x - box.min.x, box.max.z - box.min.z) / 2;
    const Vec3 inset{radius, 0, radius};
    hazards.push_back({OnGround(box.min) + inset, OnGround(box.max) - inset, radius + 1, velocity});
}

}  // namespace

float Hazard::Depth(Vec3 point, float seconds) const {
    // Moving the point back stands for moving the hazard on. A shot of radius 3 that is 5 away and
    // closes at 10 per second has depth -2 now and 3 after half a second.
    const Vec3 offset = OnGround(point) - velocity * seconds - from;
    const Vec3 line = to - from;
    // A circle has equal ends, and the length test keeps it from dividing by zero.
    const float along = SqrLength(line) > 0 ? Clamp01(Dot(offset, line) / SqrLength(line)) : 0;
    return radius - Length(offset - line * along);
}

HazardWatch::Sighting HazardWatch::Track(Ref<SceneObject> object, float seconds) {
    Sighting now{.object = object, .position = OnGround(object->Position())};
    const auto before = std::ranges::find(earlier, object, &Sighting::object);
    // A jump of 150 units per second or more starts a new sighting, with no velocity: at 0.1 s
    // that is 15 units. The strict comparison also keeps a step of zero seconds away from the
    // division below.
    if (before != earlier.end() && Distance(now.position, before->position) < kFastestShot * seconds) {
        now.velocity = (now.position - before->position) / seconds;
        now.age = before->age + seconds;
    } else if (dice.Value() < kOverlookedShare) {
        // Starting below zero delays the reaction from 0.25 s to 0.85 s. The dice are rolled only
        // for a new sighting, so a danger does not become late midway.
        now.age = -kLateSeconds;
    }
    present.push_back(now);
    return now;
}

std::vector<Hazard> HazardWatch::Look(float seconds) {
    // What is not tracked again in this look is forgotten, and would start over as new.
    earlier = std::exchange(present, {});
    std::vector<Hazard> hazards;
    for (const Shared<FXHandle>& effect : EffectManager::AllHandles()) {
        if (effect->isComplete || !effect->fxObject) continue;
        if (Track(effect->fxObject, seconds).age >= kReactionSeconds) AddEffect(hazards, *effect);
    }
    for (const Shared<FlyHandle>& flight : FlyingObjectManager::AllHandles()) {
        if (!flight->IsFlying() || !Contains(flight->GetFlyingObject()->hitTargetTags, tag::kPlayer)) continue;
        const Ref<SceneObject> shot = flight->GetFlyingObject()->Object();
        const Sighting seen = Track(shot, seconds);
        // The height is tested after tracking, so a lob keeps ageing in the air and counts as soon
        // as it comes down to 8.
        if (seen.age < kReactionSeconds || shot->Position().y > kHighestShot) continue;
        hazards.push_back({seen.position, seen.position, kShotRadius, seen.velocity});
    }
    for (const Ref<ColliderDetection>& relay : Scenes::FindComponents<ColliderDetection>()) {
        if (!relay->Object()->GetComponentInParent<TrayEntity>()) continue;
        AddTrap(hazards, *relay->GetComponent<Collider>(), Track(relay->Object(), seconds).velocity);
    }
    for (const Ref<CarInfo>& car : Scenes::FindComponents<CarInfo>()) {
        const Sighting seen = Track(car->Object(), seconds);
        // With the berth of 6 around this line, a car is kept off to 12 ahead of and behind its
        // middle, and 6 to the sides.
        const Vec3 half = car->Object()->Forward() * kCarHalfLength;
        hazards.push_back({seen.position - half, seen.position + half, kCarBerth, seen.velocity});
    }
    return hazards;
}

}  // namespace game::drive
