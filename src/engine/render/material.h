#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/draw_state.h"
#include "engine/render/texture.h"

namespace engine {

/// The shaders, with the properties that each reads besides "_Color" and "_MainTex".
namespace shader {
// Surfaces. They read "_Strength_Color" (brightness), "_DissolveAmount" (0 whole, 1 gone), "_EdgeColor", "_Scroll",
// "_Flow" (a texture in place of the main one), "_Cull" (0 for two sides), "_ZWrite", "_ZTest" (0 for off) and
// "_Cutoff".
inline constexpr const char* kLit = "Lit";
inline constexpr const char* kGlass = "Glass";  ///< Lit and see-through.
inline constexpr const char* kUnlit = "Unlit";
inline constexpr const char* kTransparent = "Transparent";          ///< Unlit, see-through, two-sided.
inline constexpr const char* kAdditive = "Additive";                ///< Unlit, adds light, two-sided.
inline constexpr const char* kColored = "Hidden/Internal-Colored";  ///< As `kTransparent`; for lines.
/// A skin over a model, for an extra material: "_InnerColor", "_RimColor", "_AllPower" (0 is off), "_AlphaPower" (how
/// thin the rim is), "_Opacity" (of the body).
inline constexpr const char* kCoat = "Coat";

inline constexpr const char* kUi = "UI/Default";
inline constexpr const char* kUiGray = "UI/Gray";
/// Reads the channels that `UiVertex` describes.
inline constexpr const char* kUiOutline = "UI/Outline";
/// "_Center" (the cut-out: left, bottom, right, top from the screen's centre, in units of "_Reference", 720 x 1559),
/// "_SizeOffSize" (its widening).
inline constexpr const char* kUiGuideMask = "UI/GuideMask";

/// A camera's screen effect: "_Speed" (0 colour, 1 grey).
inline constexpr const char* kGrayScreen = "Custom/GrayShader";
}  // namespace shader

/// How a surface is drawn: a shader and its named properties. A property that was never set reads as zero.
class Material : public Asset {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    /// Throws if there is no such shader.
    explicit Material(std::string shaderName = shader::kLit);

    /// The shared material with nothing but a shader. Do not change it.
    static const Shared<Material>& Plain(std::string_view shaderName);
    /// A copy with the same name.
    Shared<Material> Clone() const;

    /// In content: `shader`, `color`, `texture`, `properties` (numbers, vectors, "#colours" and picture addresses by
    /// name), `tiling`, `keywords` and `queue`.
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    const std::string& ShaderName() const { return shaderName; }

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    /// White if it was never set.
    Color GetColor(std::string_view name = "_Color") const;
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetColor(Color value) { SetColor("_Color", value); }

    Shared<Texture> GetTexture(std::string_view name = "_MainTex") const;
    void SetTexture(std::string_view name, Shared<Texture> texture);
    void SetTexture(Shared<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Vec2 GetTextureScale(std::string_view name = "_MainTex") const;
    void SetTextureScale(std::string_view name, Vec2 tiling);
    Vec2 GetTextureOffset(std::string_view name = "_MainTex") const;
    void SetTextureOffset(std::string_view name, Vec2 offset);

    /// Surfaces know "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON".
    bool HasKeyword(std::string_view keyword) const;
    void SetKeyword(std::string_view keyword, bool on);
    /// Lower queues are drawn first.
    int RenderQueue() const { return Resolved().queue; }
    /// -1 for the shader's own.
    void SetRenderQueue(int value);

    const Surface& Resolved() const;

private:
    /// A named value or texture of the material.
    struct Property {
        std::string name;
        Vec4 value{};
        Shared<Texture> texture;
        Vec2 tiling{1};
        Vec2 offset{};
    };

    const Property* Find(std::string_view name) const;
    Property& Edit(std::string_view name);
    Surface Resolve() const;

    std::string shaderName;
    std::vector<Property> properties;
    std::vector<std::string> keywords;
    int queue = -1;
    mutable std::optional<Surface> resolved;

    /// As written in content, until `OnLoaded` turns it into properties.
    struct Written {
        Json color, texture, tiling, properties;
    } written;
};

}  // namespace engine
