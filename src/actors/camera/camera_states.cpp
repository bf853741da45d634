/*
 * Moves the camera in one of four ways: still, trailing the hero, closing in at the end of a
 * level, or lent to a cutscene. The move state and the winning close-up take their offset from
 * CameraEntity::camearaTrf. Entering a state other than the still one starts the updates behind
 * UpdateState, but the close-up leaves its movement to tweens and a timer, which ExitState has to
 * stop. PlayCutscene brings in the onlooker state, and the director's stop hands the camera back
 * to the move state.
 */
#include "actors/camera/camera_states.h"

#include "actors/camera/camera_entity.h"
#include "actors/hero/level_facts.h"
#include "engine/animation/timeline.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/update/update_manager.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"
#include "level/data/level_config.h"
#include "level/tasks/task_info.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {

namespace {

constexpr float kFieldOfView = 62;
constexpr float kFollowRate = 7;

constexpr float kSlowMotion = 0.7f;
constexpr float kGreyRate = 0.5f;
constexpr const char* kGreyAmount = "_Speed";
constexpr float kWinPanTime = 1.5f;
constexpr float kWinZoomTime = 2;
constexpr float kWinDistanceShare = 0.3f;
constexpr float kLossDelay = 0.5f;
constexpr float kLossZoomTime = 1.5f;
constexpr float kLossDistanceShare = 0.5f;

// Where an onlooker drifts while no cutscene plays
const Vec3 kOnlookerPlace{313.9f, 20.6f, -63.7f};
const Vec3 kOnlookerFocus{219.6f, 16.3f, -58};
constexpr float kOnlookerMoveRate = 2;
constexpr float kOnlookerTurnRate = 6;

// The share of the remaining way that one tick covers, so a move slows down as it gets near. With
// a tick of 0.05 s, rate 7 would cover 35% of it.
float PerTick(float rate) { return UpdateManager::LogicFrameTime * rate; }

}  // namespace

CameraState::CameraState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : BaseState(fsmManager, entityObj), cameraEntity(entityObj->GetComponent<CameraEntity>()) {}

void MainCameraDefaultState::EnterState() { Log::Info("相机静止状态开始"); }

// Following

MainCameraMoveState::MainCameraMoveState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : CameraState(fsmManager, entityObj) {
    // PlaceToBe needs an offset before the first EnterState.
    cameraEntity->SetWideView(false);
}

void MainCameraMoveState::EnterState() {
    Log::Info("相机移动状态开始" + ToText(GameManager::Instance()->gameMode));
    const Ref<Camera> camera = _entityObj->GetComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = kFieldOfView;
    // Jumps there, where UpdateState glides, so that no long flight follows a cutscene or a
    // close-up.
    _entityObj->SetPosition(PlaceToBe());
    _entityObj->SetEulerAngles(level_facts::Row()->CameraRot);
    if (level_facts::IsOnFoot()) return _fsmManager->StartUpdate();
    // A car moves in the physics steps, which can fall in other frames than the logic ticks: it would judder.
    UpdateManager::RegistFixed(this);
}

void MainCameraMoveState::ExitState() { UpdateManager::UnRegistFixed(this); }

void MainCameraMoveState::IUpdate() {
    // The update manager holds this state itself in a car, so it has to sign off once its object
    // is gone.
    if (HasLostItsEntity()) return ExitState();
    UpdateState();
}

void MainCameraMoveState::UpdateState() {
    _entityObj->SetPosition(Lerp(_entityObj->Position(), PlaceToBe(), PerTick(kFollowRate)));
}

/// Where it is, once there is nothing left to follow.
Vec3 MainCameraMoveState::PlaceToBe() const {
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->cameraTran) return _entityObj->Position();
    return game->cameraTran->Position() - cameraEntity->camearaTrf;
}

// The close-up

void MainCameraLockState::EnterState(const Args& pars) {
    // Copied once, so the close-up keeps to this place even if the target moves on.
    targetTrf = pars.Get<Ref<SceneObject>>(0)->Position();
    isWin = pars.Get<bool>(1);
    CameraEntity::TakeJoystickAway();

    Log::Info("玩家死亡，相机开始拉进----");
    // ExitState leaves the slow motion on; CameraEntity::PlayerResurgence sets the scale back to
    // 1.
    GameSettingsMangaer::Instance().SetGameTimeScale(kSlowMotion);
    const Ref<CameraEntity> levelCamera = GameManager::Instance()->cameraEntity;
    Log::Info("胜利：" + _entityObj->Name() + "   :" + (levelCamera ? levelCamera->Object()->Name() : ""));
    if (isWin) {
        ShowWin();
    } else {
        ShowLoss();
    }
    _fsmManager->StartUpdate();
}

void MainCameraLockState::ShowWin() {
    // Its end point is worked out when the pan is over, so it starts from the camera's new place.
    // GameWin comes after 1.5 + 2 = 3.5 s of tweening.
    const auto zoom = [this] {
        Tweens::Move(_entityObj, Tools::GetPoints(targetTrf, _entityObj->Position(), kWinDistanceShare), kWinZoomTime)
            .OnComplete([] { EventCenter::Broadcast(MyEventType::GameWin); });
    };
    Tweens::Move(_entityObj, targetTrf - cameraEntity->camearaTrf, kWinPanTime).OnComplete({this, zoom});
}

void MainCameraLockState::ShowLoss() {
    if (!grey) grey = MakeShared<Material>(shader::kGrayScreen);
    cameraEntity->RenderImage(grey);

    // The end point is fixed before the delay, unlike in ShowWin. GameOver follows after 0.5 s of
    // delay and 1.5 s of zoom.
    const auto zoom = [this, nearer = Tools::GetPoints(targetTrf, _entityObj->Position(), kLossDistanceShare)] {
        // The timer has fired, so ExitState has nothing left to remove.
        lossTimer = nullptr;
        Tweens::Move(_entityObj, nearer, kLossZoomTime).OnComplete([] {
            EventCenter::Broadcast(MyEventType::GameOver);
        });
    };
    lossTimer = MyTimeManager::AddTimeTask(kLossDelay, {this, zoom}, true);
}

void MainCameraLockState::UpdateState() {
    speed = Lerp(speed, 1, PerTick(kGreyRate));
    if (grey) grey->SetFloat(kGreyAmount, speed);
}

void MainCameraLockState::ExitState() {
    // A delay or move still under way would otherwise pull the camera away from the state that
    // follows.
    MyTimeManager::RemoveTimer(std::exchange(lossTimer, nullptr));
    Tweens::Kill(_entityObj);
    if (!isWin) cameraEntity->RenderImage(nullptr);
}

bool MainCameraLockState::CanChangeState(const std::string&) { return !cameraEntity->isLock; }

// Cutscenes

MainCameraOnlookerState::MainCameraOnlookerState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj)
    : CameraState(fsmManager, entityObj), director(entityObj->GetOrAddComponent<TimelineDirector>()) {
    // Hooked up at construction, because the state has to hear PlayCutscene while another state is
    // running.
    director->onStopped += {this, &MainCameraOnlookerState::OnStopped};
    EventCenter::Addlistener(MyEventType::PlayCutscene, this, &MainCameraOnlookerState::Play);
    cameraEntity->destroyAction += {
        this, [this] { EventCenter::Removelistener(MyEventType::PlayCutscene, this, &MainCameraOnlookerState::Play); }};
}

void MainCameraOnlookerState::EnterState() { _fsmManager->StartUpdate(); }

void MainCameraOnlookerState::UpdateState() {
    if (playing) return;
    _entityObj->SetPosition(Lerp(_entityObj->Position(), kOnlookerPlace, PerTick(kOnlookerMoveRate)));
    // Worked out anew from where the camera is now, so the view stays on the focus during the
    // drift.
    const Quat facing = LookRotation(kOnlookerFocus - _entityObj->Position());
    _entityObj->SetRotation(Slerp(_entityObj->Rotation(), facing, PerTick(kOnlookerTurnRate)));
}

void MainCameraOnlookerState::Play(Shared<TaskConditionInfo> info, bool start) {
    // OnStopped broadcasts the same event with false, which must not start anything.
    if (!start) return;
    if (playing) director->Stop();  // Its task is waiting for the end.

    _fsmManager->ChangeState(StateType::CameraOnlookerState);
    // Set after Stop, because OnStopped takes whatever is in here as the cutscene that ended.
    playing = info;
    director->SetTimeline(info->playable);
    // The timeline must keep the camera's track last: of three tracks, index 2 is bound.
    director->Bind(info->playable->TrackCount() - 1, _entityObj);
    director->SetEnabled(true);
    director->Play();
}

void MainCameraOnlookerState::OnStopped() {
    const Shared<TaskConditionInfo> ended = std::exchange(playing, nullptr);
    if (!ended) return;

    // The director is free before `endAction`, which may start the next cutscene.
    director->SetTimeline(nullptr);
    director->SetEnabled(false);
    // This too comes before `endAction`: a cutscene started there enters the onlooker state, and a
    // later change would take it out again.
    _fsmManager->ChangeState(StateType::cameraMove);
    ended->endAction();
    EventCenter::Broadcast(MyEventType::PlayCutscene, ended, false);
}

}  // namespace game
