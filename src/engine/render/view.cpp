/*
 * Builds the views that drawables are submitted to, and tests boxes against them. Both factories
 * finish with `SetMatrix`, which derives the culling planes from the matrix; setting
 * `viewProjection` directly would leave `Sees` with the old planes.
 */
#include "engine/render/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

View View::Overlay(Vec2 pixelSize) {
    constexpr float kDepth = 10000;
    View view;
    view.overlay = true;
    view.pixelSize = pixelSize;
    view.SetMatrix(glm::orthoLH_NO(0.f, pixelSize.x, 0.f, pixelSize.y, -kDepth, kDepth));
    return view;
}

View View::Looking(Vec3 position, Quat rotation, const Mat4& projection, Vec2 pixelSize) {
    View view;
    view.position = position;
    view.right = rotation * kRight;
    view.up = rotation * kUp;
    view.forward = rotation * kForward;
    view.pixelSize = pixelSize;
    const Quat back = Inverse(rotation);
    // The inverse of the camera's placement: a point is turned back, then shifted by the camera's
    // position turned likewise.
    view.SetMatrix(projection * Compose(back * -position, back, Vec3(1)));
    return view;
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 centre = bounds.Center(), half = bounds.Size() * 0.5f;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        // Tests the corner that lies furthest along the plane's inward normal. For the plane x + 5
        // >= 0 and a half size of 2, a centre at -6 gives 1 and passes, while -8 gives -1 and is
        // culled.
        return Dot(plane, centre) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

Vec2 View::RayHeights() const {
    const Mat4 toWorld = glm::inverse(viewProjection);
    const auto height = [&](float y) {
        const Vec4 near = toWorld * Vec4(0, y, -1, 1), far = toWorld * Vec4(0, y, 0.5f, 1);
        return Normalized(Vec3(far) / far.w - Vec3(near) / near.w).y;
    };
    return {height(-1), height(1)};
}

void View::SetMatrix(const Mat4& matrix) {
    viewProjection = matrix;
    const Mat4 rows = glm::transpose(matrix);
    // A clip-space point is inside where -w <= x <= w, and likewise for y and z, so each sum or
    // difference of rows is a plane that is positive inside.
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

}  // namespace engine
