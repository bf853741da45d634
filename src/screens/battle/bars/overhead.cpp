/*
 * Turns points of the world into positions on the level's canvas, and hangs bars and labels there.
 * A bar is attached and its parts are fitted to the screen; Place then moves it to its anchor
 * through CanvasPoint. The level and the main camera are looked up at each call, so nothing is
 * kept here.
 */
#include "screens/battle/bars/overhead.h"

#include "actors/hero/player_entity.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"
#include "level/control/game_manager.h"

namespace game::overhead {
namespace {

constexpr float kReadingDistance = 30;

}  // namespace

Vec3 CanvasPoint(const Camera& camera, Vec3 world) {
    // Rounded down to whole pixels: a height of 1921 gives 960, not 960.5.
    const Vec2 middle = glm::floor(camera.PixelSize() * 0.5f);
    return camera.WorldToScreenPoint(world) - Vec3(middle, 0);
}

Vec3 CanvasPoint(const Camera& camera, const SceneObject& anchor, float height) {
    return CanvasPoint(camera, anchor.Position() + kUp * height);
}

void Place(SceneObject& bar, Ref<Camera> camera, const SceneObject& anchor, float height) {
    if (camera) bar.SetLocalPosition({Vec2(CanvasPoint(*camera, anchor, height)), 0});
}

void Attach(SceneObject& bar) {
    const Ref<GameManager> level = GameManager::Instance();
    if (level && level->canvas) bar.SetParent(level->canvas, false);
    bar.SetLocalRotation({});
}

void AttachBehind(SceneObject& label) {
    Attach(label);
    label.SetAsFirstSibling();
}

void FitToScreen(SceneObject& bar) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // The smaller ratio wins: 2 across and 1.5 down give 1.5. It multiplies the present values, so
    // a second call on the same bar would scale its parts again.
    const Vec2 share = camera->PixelSize() / kReferenceSize;
    const float factor = std::min(share.x, share.y);
    for (const Ref<SceneObject>& part : bar.Children()) {
        part->SetLocalPosition(part->LocalPosition() * factor);
        part->SetLocalScale(part->LocalScale() * factor);
    }
}

bool IsNearHero(const SceneObject& owner) {
    const Ref<GameManager> level = GameManager::Instance();
    if (!level || !level->playerEntity) return true;
    return Distance(owner.Position(), level->playerEntity->Object()->Position()) <= kReadingDistance;
}

}  // namespace game::overhead
