/*
 * Moves a projectile along its handle's direction each logic tick, tests for contact at intervals
 * that depend on its speed, and decides what a contact leads to. A wall goes to OnCollider, which
 * bounces the flight through Reflect or ends it; OnHit may send it on to another entity through
 * TryEjection and Ejection. Both ways on end in StartLeg, which rewrites the handle's start
 * position and direction, so the flight is a chain of straight legs. The handle keeps the counts
 * it was given, while reflectCount and ejectionCount here run down.
 */
#include "combat/projectiles/flying_straight_line_object.h"

#include "combat/entity/base_entity.h"
#include "combat/projectiles/fire_context.h"
#include "combat/queries/detection_range_tools.h"
#include "engine/physics/physics.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/layer_name.h"

namespace game {

REGISTER_COMPONENT(FlyingStraightLineObject);
REGISTER_COMPONENT(FlyingStraightLineObjectBox);

namespace {

constexpr float kEveryTickSpeed = 100;  ///< Slower flights test for contact less often.
constexpr float kLongestReflectedLeg = 500;
constexpr float kEjectionRange = 20;

LayerMask WallLayers() { return LayerName::Only("Reflect") | LayerName::Only("ActivityMapChunk"); }

}  // namespace

void FlyingStraightLineObject::Describe(Fields& fields) {
    FlyingObject::Describe(fields);
    fields("CollidierRange", CollidierRange);
    fields("RandomRotationSpeed", RandomRotationSpeed);
}

void FlyingStraightLineObject::OnStartFly(const Shared<FlyHandle>& flying) {
    if (RandomRotationSpeed > 0) {
        m_rotationDirction = RandomSpinAxis();
    } else {
        Object()->LookAt(Object()->Position() + flying->Dirction);
    }
    // Rounds the interval to whole ticks, but to no less than one: speed 30 gives 100 / 30, so a
    // test every 3 ticks, while speed 250 gives 0.4, which rounds to 0 and is raised to 1. A speed
    // of 0 is kept out of the division.
    m_frameOverlap = flying->Speed > 0 ? std::max(1, RoundToInt(kEveryTickSpeed / flying->Speed)) : 1;
    m_currentFrame = 0;
    bouncedOff = nullptr;
    reflectCount = flying->reflectCount;
    ejectionCount = flying->ejectionCount;
    // A flight that can jump must outlive its hits, so OnHit completes it instead.
    if (ejectionCount > 0) flying->isCompleteOnHit = false;

    StartUpdate(true);
    flying->SetFlyingUpdateAction(this);
    // This comes last because a contact right at the start can already bounce, jump or complete
    // the flight, which relies on the counts and the registration above.
    CheckCollider();
}

void FlyingStraightLineObject::StartUpdate(bool /*reset*/) { UpdateManager::RegistLogic(this); }

void FlyingStraightLineObject::StopUpdate() { UpdateManager::UnRegistLogic(this); }

void FlyingStraightLineObject::IUpdate() {
    if (!IsMoving()) return;
    Advance();
    CheckColliderWhenDue();
    Spin();
}

void FlyingStraightLineObject::Advance() {
    Object()->SetPosition(Object()->Position() + m_handle->Dirction * TickDistance());
}

// Tests on the first tick and then once per m_frameOverlap ticks. With an overlap of 3 the counter
// goes 0, 2, 1, 0, so ticks 1, 4 and 7 test.
void FlyingStraightLineObject::CheckColliderWhenDue() {
    if (m_currentFrame <= 0) {
        CheckCollider();
        m_currentFrame = m_frameOverlap;
    }
    --m_currentFrame;
}

void FlyingStraightLineObject::Spin() {
    if (RandomRotationSpeed <= 0) return;
    Object()->Rotate(m_rotationDirction * (RandomRotationSpeed * UpdateManager::LogicFrameTime * TimeScale()));
}

bool FlyingStraightLineObject::IsWall(const SceneObject& object) {
    return object.Tag() == "Obstacle" || WallLayers().Has(object.Layer());
}

bool FlyingStraightLineObject::CanHit(Ref<SceneObject> object) const {
    // For some ticks after a bounce its sphere still touches that wall.
    return object != bouncedOff && FlyingObject::CanHit(object);
}

void FlyingStraightLineObject::OnCollider(Ref<Collider> item) {
    if (!IsWall(*item->Object())) return FlyingObject::OnCollider(item);
    // The length limit holds for the present leg and not the whole flight, because a bounce moves
    // StartFlyPosition to the wall.
    if (reflectCount > 0 && Distance(Object()->Position(), m_handle->StartFlyPosition) < kLongestReflectedLeg) {
        Reflect(item->Object());
    } else {
        m_handle->CompleteFly();
    }
}

void FlyingStraightLineObject::Reflect(Ref<SceneObject> obstacle) {
    --reflectCount;
    const Ray leg{m_handle->StartFlyPosition, m_handle->Dirction};
    // The sphere touches a wall before its centre gets there, so the ray from the leg's start runs
    // twice the distance flown. With the start at 0, the centre at 30 and the wall at 35, a ray of
    // 30 would miss it and one of 60 finds it.
    const auto hit = Physics::Raycast(leg, 2 * Distance(leg.origin, Object()->Position()), WallLayers());
    if (!hit) return;

    Object()->SetPosition(hit->point);
    // The mirrored direction loses its vertical part and is normalized again, so a slanted wall
    // cannot send the flight up or down, or change its speed.
    StartLeg(hit->point, Normalized(WithY(engine::Reflect(leg.direction, hit->normal), 0)));
    // This must follow StartLeg, which clears bouncedOff. It names the object that the ray found,
    // which need not be `obstacle`.
    bouncedOff = hit->Object();
    // Taken off the list of those hit, the wall can count again on a later leg.
    RemoveFirst(m_handle->HitedList(), obstacle);
    PlayHitFX(obstacle);
}

void FlyingStraightLineObject::StartLeg(Vec3 from, Vec3 direction) {
    m_handle->StartFlyPosition = from;
    m_handle->Dirction = direction;
    bouncedOff = nullptr;
    Object()->SetLocalRotation(LookRotation(direction));
}

// Leaves the end of a flight without jumps to isCompleteOnHit. With jumps, it goes on after a
// successful one, or with `through` when a jump was left but found no target. Given 2 jumps that
// both succeed, the third hit completes it, even with `through`.
void FlyingStraightLineObject::OnHit(Ref<SceneObject> hitedGo) {
    PlayHitFX(hitedGo);
    if (m_handle->ejectionCount <= 0) return;
    const bool couldEject = ejectionCount > 0 && hitedGo && hitedGo->GetComponent<BaseEntity>();
    if (TryEjection(hitedGo) || (couldEject && m_handle->through)) return;
    m_handle->CompleteFly();
}

bool FlyingStraightLineObject::TryEjection(Ref<SceneObject> hitedGo) {
    const Ref<BaseEntity> actor = hitedGo ? hitedGo->GetComponent<BaseEntity>() : nullptr;
    return ejectionCount > 0 && actor && Ejection(actor);
}

bool FlyingStraightLineObject::Ejection(Ref<BaseEntity> fromEntity) {
    // A bullet without a fire context records its choices in this local one, which is dropped on
    // return, so the code below needs no second path.
    FireContext lone;
    FireContext& volley = m_handle->fireContext ? *m_handle->fireContext : lone;
    volley.AddToEjectioneds(fromEntity);

    const Vec3 from = fromEntity->Object()->Position();
    Entities near = DetectionRangeTools::GetInRangeEntity(from, kEjectionRange, {}, DetectionRangeTools::s_bossTag);
    const Entities candidates =
        SelectCanEjectionList(fromEntity, std::move(near), volley.ejectioneds.value_or(Entities()));
    if (candidates.empty()) return false;

    --ejectionCount;
    ++m_handle->ejectionIndex;
    const Ref<BaseEntity> target = GetMinDistanceEntity(from, candidates);
    volley.AddToEjectioneds(target);
    // The target is taken at the height of `from`, which keeps the leg level. If it stands exactly
    // above or below, no direction is left and the old one stays.
    const Vec3 direction = Normalized(WithY(target->Object()->Position(), from.y) - from);
    StartLeg(from, direction == Vec3() ? m_handle->Dirction : direction);
    return true;
}

// Narrows the list in steps and falls back whenever a step would leave nothing. If B and C are
// near, B was hit and the volley has taken C, the result is still C.
FlyingStraightLineObject::Entities FlyingStraightLineObject::SelectCanEjectionList(
    Ref<BaseEntity> fromEntity, Entities list, const Entities& fireContextEjectioneds) {
    RemoveFirst(list, fromEntity);
    if (list.empty()) return list;

    std::vector<Ref<SceneObject>>& alreadyHit = m_handle->HitedList();
    m_tempNotHitedList = list;
    std::erase_if(m_tempNotHitedList, [&](Ref<BaseEntity> entity) { return Contains(alreadyHit, entity->Object()); });
    if (m_tempNotHitedList.empty()) {
        // Everyone near has been hit, so the list starts over with only the entity being left.
        // Otherwise the flight could not return to the others, as when it goes to and fro between
        // two.
        alreadyHit = {fromEntity->Object()};
        return list;
    }

    Entities untaken = m_tempNotHitedList;
    std::erase_if(untaken, [&](Ref<BaseEntity> entity) { return Contains(fireContextEjectioneds, entity); });
    return untaken.empty() ? m_tempNotHitedList : untaken;
}

// Returns null for an empty list, and the earlier entry when two are equally near.
Ref<BaseEntity> FlyingStraightLineObject::GetMinDistanceEntity(Vec3 startPosition, const Entities& list) {
    const auto distanceTo = [&](Ref<BaseEntity> entity) {
        return Distance(startPosition, entity->Object()->Position());
    };
    const auto nearest = std::min_element(
        list.begin(), list.end(), [&](Ref<BaseEntity> a, Ref<BaseEntity> b) { return distanceTo(a) < distanceTo(b); });
    return nearest == list.end() ? nullptr : *nearest;
}

void FlyingStraightLineObjectBox::Describe(Fields& fields) {
    FlyingStraightLineObject::Describe(fields);
    // The inherited CollidierRange stays a field too, but this class's contact test reads only the
    // box.
    fields("halfExtents", halfExtents);
}

}  // namespace game
