#pragma once

#include "foundation/fsm/base_state.h"

namespace engine {
class Material;
class TimelineDirector;
}  // namespace engine
#include "foundation/update/update_able.h"

namespace game {

class CameraEntity;
class TaskConditionInfo;
class TimeManager;

/// Base of the camera's states.
class CameraState : public BaseState {
public:
    CameraState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);

protected:
    Ref<CameraEntity> cameraEntity;
};

/// Keeps still.
class MainCameraDefaultState : public CameraState {
public:
    using CameraState::CameraState;
    void EnterState() override;
};

/// Trails the hero.
class MainCameraMoveState : public CameraState, public IUpdateAble {
public:
    MainCameraMoveState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState() override;
    void UpdateState() override;
    void ExitState() override;
    void IUpdate() override;

private:
    Vec3 PlaceToBe() const;
};

/// The slow close-up that ends a level, entered with its target and whether the level is won.
class MainCameraLockState : public CameraState {
public:
    using CameraState::CameraState;
    void EnterState(const Args& pars) override;
    void UpdateState() override;
    void ExitState() override;
    bool CanChangeState(const std::string& nextStatename) override;

private:
    void ShowWin();
    void ShowLoss();

    Vec3 targetTrf;
    bool isWin = false;
    float speed = 0;  ///< How grey the picture is.
    Shared<Material> grey;
    Shared<TimeManager> lossTimer;
};

/// Lends the camera to a task's cutscene, on `PlayCutscene`.
class MainCameraOnlookerState : public CameraState {
public:
    MainCameraOnlookerState(Ref<FsmManager> fsmManager, Ref<SceneObject> entityObj);
    void EnterState() override;
    void UpdateState() override;
    void Play(Shared<TaskConditionInfo> info, bool start);

private:
    void OnStopped();

    Ref<TimelineDirector> director;
    Shared<TaskConditionInfo> playing;
};

}  // namespace game
