/*
 * Carries out the orders a drone gets: flying to a recorded marker, turning as that marker does,
 * casting, stopping, falling and coming back. `RecordWorldLocation` fills two parallel lists that
 * the move and the turn read by the same index, so it must run before either. Awake stores the
 * home pose, which `Revive` restores. The drone hears the game's pause only while it is enabled.
 */
#include "actors/drones/uav_entity.h"

#include "actors/animation/player_animator.h"
#include "combat/movement/line_interpolation_move_able.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/skill_able.h"
#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(UAVEntity);

void UAVEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("lineInterpolationMoveAble", lineInterpolationMoveAble);
    fields("worldLocations", worldLocations);
}

void UAVEntity::Awake() {
    BaseEntity::Awake();
    if (!lineInterpolationMoveAble) lineInterpolationMoveAble = GetComponent<LineInterpolationMoveAble>();
    m_skillAble = GetComponent<SkillAble>();
    m_skillAble->SelfEntity = this;
    // Both are relative to the parent, so `Revive` returns the drone to its place beside the boss
    // wherever that stands by then.
    homePosition = Object()->LocalPosition();
    homeRotation = Object()->LocalRotation();
    animator->SetAnimator(PlayAnimatorType::Stand);
}

void UAVEntity::OnEnable() { EventCenter::Addlistener(MyEventType::GamePause, this, &UAVEntity::PausingThis); }

void UAVEntity::OnDisable() { EventCenter::Removelistener(MyEventType::GamePause, this, &UAVEntity::PausingThis); }

// Replaces the earlier record, so markers that move later have no effect until the next call.
// Positions are kept in world space but rotations relative to the parent, which is why the turn is
// made in `Space::Self`.
void UAVEntity::RecordWorldLocation() {
    m_worldLocationsPosition.clear();
    m_worldLocationsRotation.clear();
    for (const Ref<SceneObject>& marker : worldLocations) {
        m_worldLocationsPosition.push_back(marker->Position());
        m_worldLocationsRotation.push_back(marker->LocalRotation());
    }
}

void UAVEntity::MoveToWorldLocation(int index) {
    animator->SetAnimator(moveAnimation);
    // An index outside the record throws here. On arrival the callback ends the flying animation.
    lineInterpolationMoveAble->MoveTo(m_worldLocationsPosition.at(index),
                                      {this, [this] { animator->SetAnimator(PlayAnimatorType::Stand); }});
}

void UAVEntity::RotationToWorldLocation(int index) {
    const Vec3 angles = ToEuler(m_worldLocationsRotation.at(index));
    rotationAble->LookAtByTime(angles, lineInterpolationMoveAble->speed, Space::Self);
}

void UAVEntity::UseSkill(int index, Ref<BaseEntity> target) {
    m_skillAble->StartSkill(index, m_skillAble->CreateContext(target));
}

void UAVEntity::StopMoveAndRota() {
    lineInterpolationMoveAble->StopMove();
    rotationAble->Stop();
    animator->SetAnimator(PlayAnimatorType::Stand);
}

// `StopMoveAndRota` alone would let a running cast go on.
void UAVEntity::StopAll() {
    StopMoveAndRota();
    m_skillAble->StopAllSkill(false);
}

// Only plays the fall. The flight and the casts must have been stopped before it.
void UAVEntity::OnDeath() { animator->PlayAnimator(PlayAnimatorType::Death1); }

void UAVEntity::Revive() {
    Object()->SetLocalPosition(homePosition);
    Object()->SetLocalRotation(homeRotation);
    PausingThis(false);
    animator->PlayAnimator(PlayAnimatorType::Stand);
}

// Casts and flight keep their own time scale, so each part that is present has to be told as well.
void UAVEntity::SetTimeScale(float scale) {
    BaseEntity::SetTimeScale(scale);
    if (m_skillAble) m_skillAble->SetTimeScale(scale);
    if (lineInterpolationMoveAble) lineInterpolationMoveAble->SetTimeScale(scale);
}

}  // namespace game
