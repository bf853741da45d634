#pragma once

#include <array>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/layers.h"

namespace engine {

class Camera;

/// What is being looked through while a picture is drawn.
struct View {
    /// The view that is drawn over all cameras: a unit is a pixel, with the origin at the bottom left.
    static View Overlay(Vec2 pixelSize);
    static View Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2 pixelSize);

    bool IsOverlay() const { return overlay; }
    bool Sees(const Bounds& bounds) const;
    /// The vertical part of the view's direction at the bottom and at the top of the picture.
    Vec2 RayHeights() const;

    Ref<Camera> camera;  ///< Empty for the overlay and for pictures of models.
    LayerMask layers = LayerMask::All();
    Mat4 viewProjection{1};
    Vec3 position{};
    Vec3 right{1, 0, 0}, up{0, 1, 0}, forward{0, 0, 1};
    Vec2 pixelSize{1};

private:
    void SetMatrix(const Mat4& matrix);

    std::array<Vec4, 6> planes{};
    bool overlay = false;
};

}  // namespace engine
