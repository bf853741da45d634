#pragma once

#include "foundation/prelude.h"

namespace engine {
class CharacterController;
class NavMeshAgent;
}  // namespace engine

namespace game {

class CameraEntity;
class PlayerEntity;

/// Moves the hero over the ground: step by step for the joystick, or to a point with the navigation agent.
class MoveCmt : public Component {
public:
    void Describe(Fields& fields) override;

    /// One logic step at the velocity `vector3`, turning towards the yaw `angle`.
    void Move(Vec3 vector3, float angle, float speed, bool isRotate);
    /// Navigates until it is within the hero's attack range of `target`, or within `range`.
    void Move(Vec3 target, Action<> action);
    void Move(Vec3 target, Action<> action, float range);
    /// Breaks a navigation off and calls back, with `isTime` a moment later.
    void StopMove(bool isTime);
    /// The same without calling back.
    void StopMove();
    void StartCameraMove(Ref<SceneObject> transform);

    bool isPlayerMove = true;
    Ref<SceneObject> targetTrf;
    bool isCameraMove = false;
    Ref<PlayerEntity> playerEntity;
    bool isMove = false;  ///< Steps are allowed.
    Ref<CharacterController> controller;
    Vec3 moveDirection;
    float speed = 20;  ///< The hero's speed before buffs.
    float gravity = 20;
    bool startMove = false;  ///< It is navigating.
    Vec3 targetVe3;
    Action<> moveToTarget;
    float range = 0;
    Ref<NavMeshAgent> agent;
    Ref<CameraEntity> m_cameraEntity;

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
