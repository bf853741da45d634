/*
 * Maps between world, viewport and screen points, and builds the view a picture is drawn with. The
 * conversions and MakeView rest on the same HalfExtent and viewportOffset, and must change
 * together or picked points no longer match the picture. While enabled, a camera stands in the
 * render system's list, where Main searches.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/render_system.h"

namespace engine {

REGISTER_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : RenderSystem::Get().cameras) {
        if (camera->Object()->Tag() == "MainCamera") return camera;
    }
    return nullptr;
}

void Camera::Describe(Fields& fields) {
    fields("orthographic", orthographic);
    fields("fieldOfView", fieldOfView);
    fields("orthographicSize", orthographicSize);
    fields("nearClip", nearClip);
    fields("farClip", farClip);
    fields("depth", depth);
    fields("cullingMask", cullingMask);
    fields("clearMode", clearMode);
    fields("backgroundColor", backgroundColor);
    fields("viewportOffset", viewportOffset);
    fields("targetTexture", targetTexture);
    fields("atmosphere", atmosphere);
    fields("screenEffects", screenEffects);
}

Vec2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : ScreenSize(); }

// Measures the point in the camera's own axes against the picture's size at that depth. With a 90
// degree field of view, a point 10 ahead and 5 up gives 5 / 20 + 0.5 = 0.75.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = Inverse(Object()->Rotation()) * (world - Object()->Position());
    const Vec2 half = HalfExtent(local.z);
    // In perspective the picture has no size at the camera itself, so such a point counts as
    // central instead of dividing by zero.
    const Vec2 fromCentre = half.y == 0 ? Vec2(0) : Vec2(local) / (half * 2.f);
    return {fromCentre + 0.5f + viewportOffset, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return WorldToViewportPoint(world) * Vec3(PixelSize(), 1); }

// Undoes WorldToScreenPoint step by step. In perspective a z of 0 gives the camera's position,
// whatever the pixel.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 fromCentre = Vec2(screen) / PixelSize() - 0.5f - viewportOffset;
    return Object()->Position() + Object()->Rotation() * Vec3(fromCentre * HalfExtent(screen.z) * 2.f, screen.z);
}

// Joining a near and a far point serves both projections, as orthographic rays do not meet at the
// camera.
Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

View Camera::MakeView(Vec2 pixelSize) const {
    const Vec2 half = HalfExtent(nearClip);
    // The window moves against the picture: an offset of 0.1 spans -1.2 to 0.8 half widths, which
    // puts the centre a tenth further right.
    const Vec2 low = half * (-1.f - viewportOffset * 2.f), high = half * (1.f - viewportOffset * 2.f);
    Mat4 projection = glm::orthoLH_NO(low.x, high.x, low.y, high.y, nearClip, farClip);
    if (!orthographic) {
        projection = glm::perspectiveLH_NO(fieldOfView * kDegToRad, half.x / half.y, nearClip, farClip);
        // This column is multiplied by depth, and so is w, so the shift survives the division
        // unchanged at any distance.
        projection[2] += Vec4(viewportOffset * 2.f, 0, 0);
    }
    View view = View::Looking(Object()->Position(), Object()->Rotation(), projection, pixelSize);
    view.camera = const_cast<Camera*>(this);
    view.layers = cullingMask;
    return view;
}

Vec2 Camera::HalfExtent(float distance) const {
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * kDegToRad / 2);
    const Vec2 pixels = PixelSize();
    return {height * pixels.x / pixels.y, height};
}

void Camera::OnEnable() { RenderSystem::Get().cameras.emplace_back(this); }
void Camera::OnDisable() { std::erase(RenderSystem::Get().cameras, Ref(this)); }

}  // namespace engine
