/*
 * Moves the hero either by single controller steps or by a navigation run. A run records its
 * target, callback and arrival range and then starts the agent; the fixed update watches the
 * distance and, on arrival, switches the agent off and calls back. The StopMove overload with a
 * flag also calls back, while the plain one just ends the run and leaves the callback stored.
 */
#include "actors/hero/move_cmt.h"

#include "actors/camera/camera_entity.h"
#include "actors/hero/player_entity.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/character_controller.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"

namespace game {

REGISTER_COMPONENT(MoveCmt);

namespace {

constexpr float kTurnRate = 17;
// Added to the velocity before it is scaled by the step, so it is a steady one unit per second and
// does not build up like a fall.
const Vec3 kDownwardPull{0, -1, 0};
constexpr float kStopDelay = 0.4f;

}  // namespace

void MoveCmt::Describe(Fields& fields) {
    fields("isPlayerMove", isPlayerMove);
    fields("isCameraMove", isCameraMove);
    fields("targetTrf", targetTrf);
    fields("isMove", isMove);
    fields("speed", speed);
    fields("gravity", gravity);
}

void MoveCmt::Start() {
    if (isPlayerMove) {
        controller = GetComponent<CharacterController>();
        playerEntity = GetComponent<PlayerEntity>();
        agent = GetComponent<NavMeshAgent>();
        range = playerEntity->playerInfo->atkRange;
    } else if (isCameraMove) {
        m_cameraEntity = GetComponent<CameraEntity>();
        playerEntity = GameManager::Instance()->playerEntity;
    }
}

void MoveCmt::Move(Vec3 vector3, float angle, float /*speed*/, bool isRotate) {
    if (!isMove) return;

    const float step = UpdateManager::LogicFrameTime;
    if (isRotate) Object()->SetRotation(Slerp(Object()->Rotation(), Euler(0, angle, 0), kTurnRate * step));
    moveDirection = vector3 + kDownwardPull;
    controller->Move(moveDirection * step);
}

void MoveCmt::Move(Vec3 target, Action<> action) {
    Move(target, std::move(action), playerEntity->playerInfo->atkRange);
}

void MoveCmt::Move(Vec3 target, Action<> action, float arrivalRange) {
    startMove = true;
    targetVe3 = target;
    moveToTarget = std::move(action);
    range = arrivalRange;
    // The request is already recorded, so coming within range during the roll still counts as
    // arrival although the agent was not started.
    if (playerEntity->FsmStateType() == StateType::RollState) return;

    agent->SetEnabled(true);
    agent->isStopped = false;
    agent->SetDestination(target);
}

void MoveCmt::FixedUpdate() {
    if (!startMove || Distance(Object()->Position(), targetVe3) > range) return;
    StopMove();
    // The callback leaves its field before it runs, so one that starts a new run can store its own
    // callback there.
    std::exchange(moveToTarget, nullptr)();
}

void MoveCmt::StopMove(bool isTime) {
    // A second call finds the agent stopped and returns, so the callback is not run twice.
    if (agent->isStopped) return;

    Log::Error("移动意外停止");
    StopMove();
    const Action<> ended = std::exchange(moveToTarget, nullptr);
    if (isTime) {
        MyTimeManager::AddTimeTask(kStopDelay, ended);
    } else {
        ended();
    }
}

void MoveCmt::StopMove() {
    startMove = false;
    agent->isStopped = true;
    agent->SetEnabled(false);
}

void MoveCmt::StartCameraMove(Ref<SceneObject> transform) {
    targetTrf = transform;
    isCameraMove = true;
}

}  // namespace game
