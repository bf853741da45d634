/*
 * Sets up a pedestrian and turns outside events into state changes. Awake gathers the components
 * and subscribes to health changes and violence events, Start registers the states, and Update
 * ticks the state machine and the timer. Nearby violence sends the pedestrian fleeing, and health
 * at zero or below leads to the death state.
 */
#include "actors/pedestrians/pedestrian_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/pedestrians/pedestrian_states.h"
#include "actors/pedestrians/pedestrians_move_com.h"
#include "engine/physics/collider.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"

namespace game {

REGISTER_COMPONENT(PedestrianInfo);
REGISTER_COMPONENT(PedestrianEntity);

namespace {

constexpr float kEarshot = 20;

}  // namespace

void PedestrianInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("pathPos", pathPos);
    fields("violenceEventMoveDist", violenceEventMoveDist);
}

void PedestrianEntity::Awake() {
    BaseEntity::Awake();
    fsmManager = MakeShared<FsmManager>();
    playerAnimator = GetComponent<PlayerAnimator>();
    // Both fields refer to the same component, so code that works through baseInfo and IsAlive()
    // sees the same health.
    baseInfo = pedestrianInfo = GetComponent<PedestrianInfo>();
    pedestriansMove = GetComponent<PedestriansMoveCom>();
    pedestrianInfo->HpAction += {this, &PedestrianEntity::DieIfSpent};
    EventCenter::Addlistener(MyEventType::OccurViolenceEvent, this, &PedestrianEntity::OnViolence);
}

void PedestrianEntity::Start() {
    // States are registered under their names before one of them is chosen as the default. Their
    // constructors look up this entity on the object passed in.
    fsmManager->Region<PedestrianStandState>(PedestrianType::StandState, Object());
    fsmManager->Region<PedestrianBearAttackState>(PedestrianType::BearAttackState, Object());
    fsmManager->Region<PedestrianStrollState>(PedestrianType::StrollState, Object());
    fsmManager->Region<PedestrianStolenState>(PedestrianType::StolenState, Object());
    fsmManager->Region<PedestrianFleeState>(PedestrianType::FleeState, Object());
    fsmManager->Region<PedestrianDeathState>(PedestrianType::Death, Object());
    fsmManager->SetDefaultState(PedestrianType::StandState);
    // The path's first point is also the starting place; at() throws if the path is empty.
    Object()->SetPosition(pedestrianInfo->pathPos.at(0));
}

void PedestrianEntity::Update() {
    fsmManager->UpdateState();
    time.CountTime(Time::Delta());
}

void PedestrianEntity::OnDestroy() {
    EventCenter::Removelistener(MyEventType::OccurViolenceEvent, this, &PedestrianEntity::OnViolence);
}

void PedestrianEntity::OnViolence(Vec3 place) {
    Log::Info("行人：" + Object()->Name() + " 附近发生暴力事件");
    const Vec3 way = place - Object()->Position();
    // An offset of (12, 0, 16) has length 20 and is still heard. The dead don't react, and one who
    // is cowering stays put instead of running.
    if (Length(way) > kEarshot || !IsAlive() || FsmStateType() == PedestrianType::BearAttackState) return;
    // Both fields must be set before the state change, because the flee state enables the movement
    // component, whose OnEnable reads isViolence to choose between flight and path.
    pedestriansMove->isViolence = true;
    pedestriansMove->triggerViolence = Normalized(way);
    ChangeState(PedestrianType::FleeState);
}

void PedestrianEntity::DieIfSpent() {
    // A health change that leaves some health ends here, so the collider is removed only on death.
    if (IsAlive()) return;
    Log::Info("行人死亡");
    if (const Ref<BoxCollider> box = GetComponent<BoxCollider>()) box->DestroyComponent();
    ChangeState(PedestrianType::Death);
}

}  // namespace game
