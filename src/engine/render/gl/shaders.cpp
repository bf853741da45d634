/*
 * Holds the GLSL text and assembles the vertex and fragment source for a program key. A source
 * starts with the version and the defines that the key asks for, followed by the shared
 * declarations, the mesh inputs where vertices are read, and the body of the stage. The defines
 * switch parts of a body on or off, so one body serves several programs. Both stages get the same
 * defines, which keeps the values passed between them in step. Colours leave the fragment stage
 * multiplied by alpha.
 */
#include "engine/render/gl/shaders.h"

#include "engine/render/draw_state.h"

namespace engine::gl {
namespace {

// The View block mirrors ViewBlock in the device field by field, so a change to one needs the same
// change in the other. What `uParams` means depends on the shading.
constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform View {
    mat4 uViewProjection;
    vec4 uEye, uForward;
    vec4 uToSun, uSun, uSkyLight, uGroundLight;
    vec4 uFogColor, uZenith;
    vec4 uFogRange;  // start, 1 / length
    vec4 uScreen;    // width and height in pixels, time
};
uniform vec4 uParams[3];
uniform sampler2D uTexture;
)";

// The locations match the attribute numbers used when geometry is uploaded. `invariant` makes
// different programs compute the same depth from the same expression and input, so a coat drawn
// over its surface passes the less-or-equal depth test instead of flickering.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aNormal;  // w: glow
uniform mat4 uModel;
uniform mat3 uNormalModel;
uniform vec4 uTint, uUvTransform;
invariant gl_Position;
)";

// Faces are flat, so light is worked out per vertex and the fragment is left with the fog.
// uParams[0]: strength, dissolve amount, cut-off. uParams[1]: the dissolving edge's colour.
constexpr const char* kSurfaceVertex = R"(
out vec4 vColor;
out vec2 vFog;  // amount before clamping, glow
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef DISSOLVING
out vec3 vWorld;
#endif
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vColor = aColor * uTint;
#ifdef LIT
    vec3 normal = normalize(uNormalModel * aNormal.xyz);
    float facing = dot(normal, uToSun.xyz);
    vec3 light = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.14 * facing)
               + uSun.rgb * max(facing, 0.0);
    vColor.rgb *= mix(light, vec3(1.08), aNormal.w);
#endif
    vColor.rgb *= uParams[0].x;
    vFog = vec2((dot(world - uEye.xyz, uForward.xyz) - uFogRange.x) * uFogRange.y, aNormal.w);
#ifdef TEXTURED
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
#endif
#ifdef DISSOLVING
    vWorld = world;
#endif
})";

// Textures are already multiplied by alpha, so a blended vertex colour is multiplied first.
// Dissolving gives each cell of the world, about 0.32 units wide, a fixed number below 1. At
// amount 0.5 a cell with 0.45 is gone, one with 0.55 shows the edge colour, and one with 0.7 is
// intact. At amount 0 nothing is coloured, and at 1 nothing is left. Full glow brings alpha to 0,
// so blending purely adds the colour, and fog then fades it towards nothing.
constexpr const char* kSurfaceFragment = R"(
in vec4 vColor;
in vec2 vFog;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef DISSOLVING
in vec3 vWorld;
#endif
out vec4 oColor;
void main() {
    vec4 color = vColor;
#ifdef BLENDED
    color.a = clamp(color.a, 0.0, 1.0);
    color.rgb *= color.a;
#endif
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef DISSOLVING
    if (color.a < uParams[0].z) discard;
    vec3 cell = floor(vWorld * 3.1 + 0.37);
    float left = fract(sin(dot(cell, vec3(12.9898, 78.233, 37.719))) * 437.5453) * 0.999 - uParams[0].y;
    if (left < 0.0) discard;
    if (left < min(0.12, uParams[0].y)) color.rgb = uParams[1].rgb * color.a;
#endif
    float fog = clamp(vFog.x, 0.0, 1.0);
#if defined(BLENDED) && !defined(LIT)
    color.a *= 1.0 - vFog.y;  // glow is added to the picture instead of covering it
#elif !defined(BLENDED)
    color.a = 1.0;
#endif
    oColor = vec4(mix(color.rgb, uFogColor.rgb * color.a, fog), color.a);
})";

// uParams[0]: power, rim exponent, body opacity. uParams[1]: body colour. uParams[2]: rim colour.
constexpr const char* kCoatVertex = R"(
out vec4 vColor;
void main() {
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = uViewProjection * vec4(world, 1.0);
    vec3 normal = normalize(uNormalModel * aNormal.xyz);
    float rim = pow(clamp(1.0 - abs(dot(normal, normalize(uEye.xyz - world))), 0.001, 1.0), uParams[0].y);
    float shade = 0.86 + 0.2 * dot(normal, uToSun.xyz);
    float opacity = clamp(mix(uParams[0].z, 1.0, rim) * uParams[0].x, 0.0, 1.0);
    vColor = vec4(mix(uParams[1].rgb * shade, uParams[2].rgb, rim), 1.0) * opacity;
})";

// The vertex stage has already multiplied the colour by its opacity, so it passes through as it
// is. Coats take no fog.
constexpr const char* kCoatFragment = R"(
in vec4 vColor;
out vec4 oColor;
void main() { oColor = vColor; })";

// Positions go straight to the view: the model matrix, the tint and the uv transform have no
// effect here, so UI vertices must arrive fully placed and coloured. The guide mask measures from
// the screen's centre in reference units. On a screen of 1600 by 900 with a reference of 800 by
// 600 the scale is min(2, 1.5), so a point 300 pixels to the right lies at 200.
constexpr const char* kUiVertex = R"(
out vec4 vColor;
out vec2 vUv;
#if defined(OUTLINE) || defined(GUIDE_MASK)
out vec4 vExtra;
#endif
#ifdef OUTLINE
layout(location = 4) in vec2 aReach;
out vec2 vReach;
#endif
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = vec4(aColor.rgb, 1.0) * clamp(aColor.a, 0.0, 1.0);
    vUv = aUv;
#ifdef OUTLINE
    vExtra = aNormal;  // the glyph's box in the texture
    vReach = aReach;
#endif
#ifdef GUIDE_MASK
    vec2 pixels = gl_Position.xy / gl_Position.w * 0.5 * uScreen.xy;
    vExtra = vec4(pixels / min(uScreen.x / uParams[1].y, uScreen.y / uParams[1].z), 0.0, 0.0);
#endif
})";

// Guide mask: uParams[0] is the cut-out; uParams[1] its widening and the reference size.
constexpr const char* kUiFragment = R"(
in vec4 vColor;
in vec2 vUv;
#if defined(OUTLINE) || defined(GUIDE_MASK)
in vec4 vExtra;
#endif
out vec4 oColor;
#ifdef OUTLINE
in vec2 vReach;
float Cover(float x, float y) {
    vec2 uv = vUv + vec2(x, y) * vReach;
    vec2 inside = step(vExtra.xy, uv) * step(uv, vExtra.zw);
    return textureLod(uTexture, uv, 0.0).a * inside.x * inside.y;
}
void main() {
    const float d = 0.7071;
    float around = Cover(1.0, 0.0) + Cover(-1.0, 0.0) + Cover(0.0, 1.0) + Cover(0.0, -1.0)
                 + Cover(d, d) + Cover(-d, d) + Cover(d, -d) + Cover(-d, -d);
    float own = Cover(0.0, 0.0);
    // What the glyph will cover is left out, so that fading text does not darken.
    oColor = vColor * min(around + own, 1.0) * (1.0 - own * own * (1.0 - vColor.a));
}
#else
void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
#ifdef GRAY
    color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
#ifdef STENCIL
    if (color.a < 0.5) discard;
#endif
#ifdef GUIDE_MASK
    vec2 reach = (uParams[0].zw - uParams[0].xy) * 0.5;
    if (reach != vec2(0.0)) {
        reach += uParams[1].x;
        float corner = min(20.0, min(reach.x, reach.y));
        vec2 beyond = abs(vExtra.xy - (uParams[0].xy + uParams[0].zw) * 0.5) - reach + corner;
        color *= smoothstep(0.0, 10.0, length(max(beyond, 0.0)) - corner);
    }
#endif
    oColor = color;
}
#endif
)";

// One triangle that covers the target, at the far plane.
constexpr const char* kScreenVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";

// uParams[0]: the height of the view ray at the bottom and at the top of the picture.
constexpr const char* kSkyFragment = R"(
in vec2 vUv;
out vec4 oColor;
void main() {
    float height = mix(uParams[0].x, uParams[0].y, vUv.y);
    oColor = vec4(mix(uFogColor.rgb, uZenith.rgb, smoothstep(0.0, 0.6, height)), 1.0);
})";

// uParams[0].x: how far the picture has gone grey.
constexpr const char* kGrayScreenFragment = R"(
in vec2 vUv;
out vec4 oColor;
void main() {
    vec4 color = texture(uTexture, vUv);
    oColor = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), uParams[0].x), color.a);
})";

std::string Preamble(const Program& program) {
    // GLSL accepts the version only at the very start of the source, so the defines and the shared
    // text have to follow it.
    std::string text = "#version 300 es\n";
    const auto define = [&](bool wanted, const char* name) {
        if (wanted) text += std::string("#define ") + name + "\n";
    };
    define(program.textured, "TEXTURED");
    define(program.blended, "BLENDED");
    define(program.dissolving, "DISSOLVING");
    // Lit and Unlit share their bodies, and this define is what tells them apart. Unlit, Coat, Sky
    // and GrayScreen have no define of their own.
    define(program.shading == Shading::Lit, "LIT");
    define(program.shading == Shading::UiGray, "GRAY");
    // An outline samples the glyph at eight points around each pixel. Samples outside the glyph's
    // box count as 0, so that neighbours in the texture do not leak in.
    define(program.shading == Shading::UiOutline, "OUTLINE");
    define(program.shading == Shading::UiGuideMask, "GUIDE_MASK");
    // Pixels with alpha below 0.5 are discarded, since the stencil would otherwise count the whole
    // triangle instead of the visible shape.
    define(program.shading == Shading::UiStencil, "STENCIL");
    return text + kCommon;
}

}  // namespace

// Has to pair up with FragmentSource: the inputs of the fragment body must be outputs of the
// vertex body chosen here.
std::string VertexSource(const Program& program) {
    switch (program.shading) {
        case Shading::Lit:
        case Shading::Unlit: return Preamble(program) + kMeshInputs + kSurfaceVertex;
        case Shading::Coat: return Preamble(program) + kMeshInputs + kCoatVertex;
        case Shading::Sky:
        // These are drawn without vertex data. The body derives three corners from the vertex
        // number, (-1, -1), (3, -1) and (-1, 3), so a single triangle covers the whole picture.
        case Shading::GrayScreen: return Preamble(program) + kScreenVertex;
        // Takes the UI shadings. A new shading without a case of its own ends up here too, as it
        // does in FragmentSource.
        default: return Preamble(program) + kMeshInputs + kUiVertex;
    }
}

std::string FragmentSource(const Program& program) {
    switch (program.shading) {
        case Shading::Lit:
        case Shading::Unlit: return Preamble(program) + kSurfaceFragment;
        case Shading::Coat: return Preamble(program) + kCoatFragment;
        case Shading::Sky: return Preamble(program) + kSkyFragment;
        // Reads the picture that Draw has left bound, as the source of the effect.
        case Shading::GrayScreen: return Preamble(program) + kGrayScreenFragment;
        default: return Preamble(program) + kUiFragment;
    }
}

}  // namespace engine::gl
