#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace engine {

/// Light and fog as the shaders take them.
struct Light {
    /// Even, neutral and without fog, from over the viewer's shoulder: for previews and icons.
    static Light Studio(Quat viewRotation);

    Vec3 toSun{0, 1, 0};
    Vec3 sun{}, sky{1}, ground{1};
    Vec3 fog{}, zenith{};
    float fogStart = 0, fogEnd = 0;
};

/// The light of a place: one key light, ambient light from above and from below, and fog in the horizon's colour.
/// The defaults are a city at dusk.
class Atmosphere : public Asset {
public:
    void Describe(Fields& fields) override;
    Light ToLight() const;

    Vec2 sunAngles{36, 55};  ///< The pitch and yaw that the light shines along.
    Color sunColor = Color::Hex(0xFFB866);
    float sunStrength = 0.7f;
    Color skyLight = Color::Hex(0x8293D2);
    Color groundLight = Color::Hex(0x55548A);
    Color fogColor = Color::Hex(0x6A5590);
    Color zenithColor = Color::Hex(0x1A1F4D);
    float fogStart = 90;  ///< Distances from the camera; there is no fog if they are equal.
    float fogEnd = 270;
};

/// Lights the scene while it is enabled; of several, the last one enabled holds. Template shorthand: `atmosphere`.
class SceneLighting : public Component {
public:
    void Describe(Fields& fields) override { fields("atmosphere", atmosphere); }

    Shared<Atmosphere> atmosphere;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
