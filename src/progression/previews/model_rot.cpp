/*
 * Lets the player drag to look around a preview, by turning either the model or an object that
 * orbits it. `ModelRot` begins when its image reports a press, follows the pointer in `Update` and
 * leaves the way back to a tween. `ModeCameraMove` needs no such call and polls the pointer
 * itself.
 */
#include "progression/previews/model_rot.h"

#include "engine/animation/tween.h"
#include "engine/platform/input.h"
#include "screens/lobby/main_dialog.h"

namespace game {

REGISTER_COMPONENT(ModelRot);
REGISTER_COMPONENT(ModeCameraMove);

void ModelRot::Describe(Fields& fields) {
    fields("targetRot", targetRot);
    fields("transformModel", transformModel);
    fields("fSpeed", fSpeed);
    fields("fMouseSpeed", fMouseSpeed);
    fields.Method("PointDownOnRawImagePlayer", this, &ModelRot::PointDownOnRawImagePlayer);
}

void ModelRot::PointDownOnRawImagePlayer() {
    vector3PlayerRot = targetRot;
    bIsMoveModel = true;
    vector2MouseDown = Input::PointerPosition();
    // A swing back that is still running would fight the drag over the rotation.
    if (transformModel) Tweens::Kill(transformModel);
}

void ModelRot::Update() {
    if (!bIsMoveModel || !transformModel) return;

    if (!Input::IsPointerHeld()) {
        bIsMoveModel = false;
        // The duration is the angle left divided by the speed: 90 degrees at 200 a second take
        // 0.45 seconds.
        Tweens::Rotate(transformModel, targetRot, Angle(transformModel->Rotation(), Euler(targetRot)) / fSpeed);
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    const float dragged = std::exchange(vector2MouseDown, pointer).x - pointer.x;
    vector3PlayerRot.y += fMouseSpeed * Time::Delta() * dragged;
    transformModel->SetEulerAngles(vector3PlayerRot);
}

void ModeCameraMove::Describe(Fields& fields) {
    fields("isRotate", isRotate);
    fields("speed", speed);
    fields("model", model);
}

void ModeCameraMove::LateUpdate() {
    const Ref<MainDialog> lobby = MainDialog::Instance();
    if (!isRotate || !lobby || !lobby->Object()->IsActive()) return;

    const Vec3 pointer{Input::PointerPosition(), 0};
    if (Input::WasPointerPressed()) presentPos = pointer;
    if (!Input::IsPointerHeld()) return;

    const float dragged = presentPos.x - pointer.x;
    if (dragged == x) {
        presentPos = pointer;
        return;
    }
    // Only the sign of the drag matters. Its length does not change the speed.
    v = dragged > 0 ? -kUp : kUp;
    x = dragged;
    Object()->RotateAround(model->LocalPosition(), v, speed * Time::Delta());
}

}  // namespace game
