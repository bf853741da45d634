#pragma once

#include <vector>

#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

NAMED_ENUM(ClearMode, Sky, SolidColor, Depth, Nothing);

/// Draws what lies along its object's +z, onto the screen or into a texture.
/// Screen points are in pixels from the bottom left of that target, with z as the distance in front of the camera.
class Camera : public Component {
public:
    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    void Describe(Fields& fields) override;

    Vec2 PixelSize() const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// From 0 to 1 across the picture.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    View MakeView(Vec2 pixelSize) const;

    bool orthographic = false;
    float fieldOfView = 60;      ///< Vertical, in degrees.
    float orthographicSize = 5;  ///< Half the height.
    float nearClip = 1;
    float farClip = 1000;
    float depth = 0;  ///< Cameras draw from the lowest to the highest.
    LayerMask cullingMask = LayerMask::All();
    ClearMode clearMode = ClearMode::Sky;
    Color backgroundColor = kBlack;
    Vec2 viewportOffset{};  ///< Shifts the picture by this fraction of its size.
    Shared<RenderTexture> targetTexture;
    /// Without one, a screen camera takes the scene's, and a texture camera a studio light that turns with it.
    Shared<Atmosphere> atmosphere;
    /// The picture passes through these materials in order.
    std::vector<Shared<Material>> screenEffects;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half the picture's width and height, in world units, at that distance.
    Vec2 HalfExtent(float distance) const;
};

}  // namespace engine
