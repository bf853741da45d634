/*
 * Turns the placements of scene objects into plane transforms and composes, inverts and applies
 * them. ToScreen takes the chain that ToAncestor builds from Local steps and puts the canvas scale
 * and the screen's centre in front. Without a root canvas it reads the world matrix instead.
 */
#include "engine/widgets/flat_transform.h"

#include "engine/scene/engine.h"
#include "engine/widgets/canvas.h"

namespace engine {

FlatTransform FlatTransform::Local(const SceneObject& object) {
    const Quat rotation = object.LocalRotation();
    const Vec3 scale = object.LocalScale();
    // A unit quaternion with w of 1 turns nothing, so the axes are the bare scales.
    if (rotation.w == 1) return {{scale.x, 0}, {0, scale.y}, object.LocalPosition()};
    return {rotation * kRight * scale.x, rotation * kUp * scale.y, object.LocalPosition()};
}

FlatTransform FlatTransform::ToAncestor(const SceneObject& object, const SceneObject& ancestor) {
    FlatTransform result;
    // The ancestor's own placement is left out. If it is never met, the walk ends above the
    // topmost parent.
    for (const SceneObject* node = &object; node && node != &ancestor; node = node->Parent().Get()) {
        result = Local(*node) * result;
    }
    return result;
}

FlatTransform FlatTransform::ToScreen(const SceneObject& object) {
    const Ref<Canvas> root = Canvas::RootOf(object);
    if (!root) {
        const Mat4& world = object.WorldMatrix();
        return {world[0], world[1], world[3]};
    }
    const float scale = root->ScaleFactor();
    return FlatTransform{{scale, 0}, {0, scale}, ScreenSize() / 2.f} * ToAncestor(object, *root->Object());
}

std::optional<Vec2> FlatTransform::Unapply(Vec2 point) const {
    constexpr float kLeastArea = 1e-12f;
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < kLeastArea) return std::nullopt;
    const Vec2 offset = point - origin;
    // Cramer's rule: axes (2, 0) and (0, 4) with offset (2, 4) give (8, 8) / 8 = (1, 1).
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

Rect FlatTransform::BoxAround(const Rect& rect) const {
    const Vec2 middle = Apply(rect.Center());
    const Vec2 reach = (glm::abs(right * rect.Size().x) + glm::abs(up * rect.Size().y)) / 2.f;
    return {middle - reach, middle + reach};
}

FlatTransform FlatTransform::operator*(const FlatTransform& inner) const {
    return {right * inner.right.x + up * inner.right.y, right * inner.up.x + up * inner.up.y, Apply(inner.origin)};
}

Mat4 FlatTransform::Matrix() const { return {Vec4(right, 0, 0), Vec4(up, 0, 0), Vec4(0), Vec4(origin, 0, 1)}; }

}  // namespace engine
