#pragma once

#include "foundation/prelude.h"

namespace engine {
class Camera;
}

/// What the bars and texts on the level's canvas have in common. That canvas's unit is a pixel, and its origin the
/// middle of the screen.
namespace game::overhead {

/// Where a point of the world lies on the canvas; z is its distance from the camera.
Vec3 CanvasPoint(const Camera& camera, Vec3 world);
/// Where the point `height` above `anchor` lies on the canvas.
Vec3 CanvasPoint(const Camera& camera, const SceneObject& anchor, float height);
/// Puts `bar` there, in the canvas's plane. Does nothing without a camera.
void Place(SceneObject& bar, Ref<Camera> camera, const SceneObject& anchor, float height);
/// Hangs `bar` under the level's canvas, if there is one.
void Attach(SceneObject& bar);
/// The same for a label on the ground, which goes behind every bar and number, so that the hero walking over a
/// pickup keeps their health in view.
void AttachBehind(SceneObject& label);
/// Sizes the parts of a new bar for this screen, as the windows are. The bar's own scale is left to its owner.
void FitToScreen(SceneObject& bar);
/// Whether the hero, if there is one, is near enough to read the label of `owner`.
bool IsNearHero(const SceneObject& owner);

}  // namespace game::overhead
