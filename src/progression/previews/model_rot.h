#pragma once

#include "foundation/prelude.h"

namespace game {

/// Turns a previewed model while the player drags, and swings it back afterwards. The screen sets `transformModel`.
class ModelRot : public Component {
public:
    void Describe(Fields& fields) override;
    /// For the press on the preview's image.
    void PointDownOnRawImagePlayer();

    bool bIsMoveModel = false;
    Vec2 vector2MouseDown;
    Vec3 vector3PlayerRot{0, -180, 0};
    Vec3 targetRot{0, 180, 0};  ///< At rest.
    Ref<SceneObject> transformModel;
    float fSpeed = 200;      ///< Degrees a second on the way back.
    float fMouseSpeed = 15;  ///< Degrees a second for each pixel.

private:
    void Update() override;
    void OnDestroy() override { bIsMoveModel = false; }
};

/// Orbits its object around a model while the player drags in the lobby.
class ModeCameraMove : public Component {
public:
    void Describe(Fields& fields) override;

    bool isRotate = true;
    float speed = 3;  ///< Degrees a second.
    Ref<SceneObject> model;
    Vec3 presentPos;
    Vec3 movePos;
    Vec3 v;       ///< The axis.
    float x = 0;  ///< How far the pointer was from `presentPos` last time.

private:
    void LateUpdate() override;
};

}  // namespace game
