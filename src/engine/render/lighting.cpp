/*
 * Turns described light settings into the values that shaders take, and keeps the render system's
 * list of lighting components in the order in which they were enabled: enabling appends one,
 * disabling removes it.
 */
#include "engine/render/lighting.h"

#include "engine/assets/template.h"
#include "engine/render/mesh.h"
#include "engine/render/render_system.h"

namespace engine {

REGISTER_ASSET(Atmosphere);
REGISTER_COMPONENT(SceneLighting);
AT_STARTUP(AddTemplateShorthand("atmosphere", "SceneLighting", "atmosphere"));

// The direction is given relative to the view and turned with it. Both fog distances stay 0, and
// equal distances mean no fog.
Light Light::Studio(Quat viewRotation) {
    Light light;
    light.toSun = viewRotation * Normalized(Vec3(-0.55f, 0.6f, -0.6f));
    light.sun = {0.54f, 0.48f, 0.38f};
    light.sky = {0.76f, 0.78f, 0.88f};
    light.ground = {0.50f, 0.50f, 0.66f};
    return light;
}

void Atmosphere::Describe(Fields& fields) {
    fields("sunAngles", sunAngles);
    fields("sunColor", sunColor);
    fields("sunStrength", sunStrength);
    fields("skyLight", skyLight);
    fields("groundLight", groundLight);
    fields("fogColor", fogColor);
    fields("zenithColor", zenithColor);
    fields("fogStart", fogStart);
    fields("fogEnd", fogEnd);
}

Light Atmosphere::ToLight() const {
    // The angles say which way the light travels, so the backward axis is turned to point at the
    // sun.
    return {.toSun = Euler(sunAngles.x, sunAngles.y, 0) * -kForward,
            .sun = ToVec4(sunColor) * sunStrength,
            .sky = ToVec4(skyLight),
            .ground = ToVec4(groundLight),
            .fog = ToVec4(fogColor),
            .zenith = ToVec4(zenithColor),
            .fogStart = fogStart,
            .fogEnd = fogEnd};
}

void SceneLighting::OnEnable() { RenderSystem::Get().lightings.emplace_back(this); }
void SceneLighting::OnDisable() { std::erase(RenderSystem::Get().lightings, Ref(this)); }

}  // namespace engine
