/*
 * Boils a material's shader name, named properties and keywords down to the surface that gets
 * drawn. Loaded fields wait as raw JSON until `OnLoaded` turns them into properties. Changes made
 * through the setters drop the cached surface, and the next call of `Resolved` builds it again
 * from the shader's table entry and the properties, with defaults for those that were never set.
 */
#include "engine/render/material.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr int kCoatQueue = 2600;
constexpr float kDefaultCutoff = 0.5f;
const Vec4 kDefaultEdgeColor{1, 0.35f, 0.6f, 1};
const Vec4 kReferenceScreen{720, 1559, 0, 0};

struct ShaderKind {
    std::string_view name;
    Shading shading;
    bool blended = false;
    bool additive = false;
};

constexpr ShaderKind kShaders[] = {
    {shader::kLit, Shading::Lit},
    {shader::kGlass, Shading::Lit, true},
    {shader::kUnlit, Shading::Unlit},
    {shader::kTransparent, Shading::Unlit, true},
    {shader::kAdditive, Shading::Unlit, true, true},
    {shader::kColored, Shading::Unlit, true},
    {shader::kCoat, Shading::Coat, true},
    {shader::kUi, Shading::Ui, true},
    {shader::kUiGray, Shading::UiGray, true},
    {shader::kUiOutline, Shading::UiOutline, true},
    {shader::kUiGuideMask, Shading::UiGuideMask, true},
    {shader::kGrayScreen, Shading::GrayScreen},
};

// An unknown name throws, which is how the constructor and `OnLoaded` reject a wrong shader.
const ShaderKind& KindOf(std::string_view name) {
    const auto found = std::ranges::find(kShaders, name, &ShaderKind::name);
    if (found == std::end(kShaders)) throw Error(Format("there is no shader '{0}'", name));
    return *found;
}

Vec4 VectorOr(const Material& material, std::string_view name, Vec4 otherwise) {
    return material.HasProperty(name) ? material.GetVector(name) : otherwise;
}

// Boolean defaults arrive here as 0 or 1, so callers can compare the result with 0 whether or not
// the property was set.
float FloatOr(const Material& material, std::string_view name, float otherwise) {
    return VectorOr(material, name, Vec4(otherwise)).x;
}

void ResolveSurface(const Material& material, Surface& surface) {
    DrawState& state = surface.state;
    const bool cutOut = material.HasKeyword("_ALPHATEST_ON");
    const float dissolved = Clamp01(material.GetFloat("_DissolveAmount"));
    // Keywords can add blending to an opaque shader but never take it away. The defaults below
    // depend on the result, so this has to come first.
    state.program.blended |= material.HasKeyword("_ALPHABLEND_ON") || material.HasKeyword("_ALPHAPREMULTIPLY_ON");
    state.program.dissolving = cutOut || dissolved > 0;
    // Unless "_ZWrite" says otherwise, opaque surfaces write depth and blended ones do not.
    state.depthWrite = FloatOr(material, "_ZWrite", !state.program.blended) != 0;
    state.depthTest = FloatOr(material, "_ZTest", 1) != 0;
    // Blended unlit surfaces default to "_Cull" 0 and show both sides. Glass is blended but lit,
    // so it stays one-sided unless the property says otherwise.
    const bool isSheet = state.program.blended && state.program.shading == Shading::Unlit;
    state.twoSided = FloatOr(material, "_Cull", !isSheet) == 0;
    // The cutoff stays 0 without the cut-out keyword, even if "_Cutoff" is set.
    state.params[0] = {FloatOr(material, "_Strength_Color", 1), dissolved,
                       cutOut ? FloatOr(material, "_Cutoff", kDefaultCutoff) : 0, 0};
    state.params[1] = VectorOr(material, "_EdgeColor", kDefaultEdgeColor);
    surface.scroll = material.GetVector("_Scroll");
    surface.invisible = dissolved >= 1;
}

// An unset "_InnerColor" reads as white, and an unset "_RimColor" takes the body's colour. Zero or
// negative power hides the coat altogether.
void ResolveCoat(const Material& material, Surface& surface) {
    const Vec4 body = ToVec4(material.GetColor("_InnerColor"));
    const float power = FloatOr(material, "_AllPower", 1);
    surface.state.params = {Vec4(power, FloatOr(material, "_AlphaPower", 2), FloatOr(material, "_Opacity", 0.7f), 0),
                            body, VectorOr(material, "_RimColor", body)};
    surface.invisible = power <= 0;
}

// Picks the kind of property from the JSON value's type. Null leaves the property unset, so that
// defaults still apply when the material is resolved.
void ReadProperty(Material& material, const std::string& name, const Json& value) {
    if (value.IsNull()) return;
    if (value.IsNumber()) return material.SetFloat(name, value.AsFloat());
    if (value.IsArray()) {
        // Missing components are 0, except that a colour is opaque: [1, 0, 0] becomes (1, 0, 0, 1)
        // for "_EdgeColor" but (1, 0, 0, 0) for "_Scroll". Elements after the fourth are ignored.
        Vec4 vector(0, 0, 0, name.ends_with("Color") ? 1 : 0);
        for (int i = 0; i < std::min(value.Size(), 4); ++i) vector[i] = value.At(i).AsFloat();
        return material.SetVector(name, vector);
    }
    // Text with a leading '#' is a colour; whatever is left after this test is read as a texture.
    if (value.IsText() && value.AsText().starts_with('#')) return material.SetColor(name, FromJson<Color>(value));
    Shared<Texture> texture;
    Field(texture).Read(value, ContentReader());
    material.SetTexture(name, texture);
}

}  // namespace

REGISTER_ASSET(Material);

Material::Material(std::string shaderName) : shaderName(std::move(shaderName)) {
    // `this->` matters: the parameter of the same name has already been moved from.
    SetAssetName(std::string(KindOf(this->shaderName).name));
}

const Shared<Material>& Material::Plain(std::string_view shaderName) {
    // Never destroyed: the registry of tracked objects may go first when the process ends.
    static auto& plain = *new std::map<std::string, Shared<Material>, std::less<>>;
    const auto found = plain.find(shaderName);
    if (found != plain.end()) return found->second;
    // An unknown shader throws before anything is stored. Map entries do not move, so references
    // returned earlier stay valid as more are added.
    return plain.emplace(shaderName, MakeShared<Material>(std::string(shaderName))).first->second;
}

Shared<Material> Material::Clone() const { return MakeShared<Material>(*this); }

void Material::Describe(Fields& fields) {
    fields("shader", shaderName);
    fields("color", written.color);
    fields("texture", written.texture);
    fields("tiling", written.tiling);
    fields("properties", written.properties);
    fields("keywords", keywords);
    fields("queue", queue);
}

void Material::OnLoaded() {
    // Called only for its exception: loading may have replaced the name that the constructor
    // checked.
    KindOf(shaderName);
    ReadProperty(*this, "_Color", written.color);
    ReadProperty(*this, "_MainTex", written.texture);
    // Read after the two short fields, so an entry for "_Color" or "_MainTex" in here overrides
    // them.
    for (const auto& [name, value] : written.properties.Members()) ReadProperty(*this, name, value);
    // Has to follow the properties, since they decide whether "_Flow" exists and takes the tiling.
    if (!written.tiling.IsNull())
        SetTextureScale(HasProperty("_Flow") ? "_Flow" : "_MainTex", FromJson<Vec2>(written.tiling));
    written = {};
    // The fields for shader, keywords and queue are filled in without the setters, so the cache is
    // cleared by hand.
    resolved.reset();
}

Vec4 Material::GetVector(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->value : Vec4(0);
}

void Material::SetVector(std::string_view name, Vec4 value) { Edit(name).value = value; }

Color Material::GetColor(std::string_view name) const { return ToColor(VectorOr(*this, name, Vec4(1))); }

Shared<Texture> Material::GetTexture(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->texture : nullptr;
}

void Material::SetTexture(std::string_view name, Shared<Texture> texture) { Edit(name).texture = std::move(texture); }

Vec2 Material::GetTextureScale(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->tiling : Vec2(1);
}

void Material::SetTextureScale(std::string_view name, Vec2 tiling) { Edit(name).tiling = tiling; }

Vec2 Material::GetTextureOffset(std::string_view name) const {
    const Property* property = Find(name);
    return property ? property->offset : Vec2(0);
}

void Material::SetTextureOffset(std::string_view name, Vec2 offset) { Edit(name).offset = offset; }

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps a keyword from being listed twice when it is switched on again.
    std::erase(keywords, keyword);
    if (on) keywords.emplace_back(keyword);
    resolved.reset();
}

void Material::SetRenderQueue(int value) {
    queue = value;
    resolved.reset();
}

// The reference holds until the next change to the material, which discards the cached surface.
const Surface& Material::Resolved() const {
    if (!resolved) resolved = Resolve();
    return *resolved;
}

const Material::Property* Material::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties, name, &Property::name);
    return found == properties.end() ? nullptr : &*found;
}

// Finds the property or adds it with default values. The cache is dropped up front because callers
// write through the returned reference. Use that reference at once: adding another property may
// move the list.
Material::Property& Material::Edit(std::string_view name) {
    resolved.reset();
    const auto found = std::ranges::find(properties, name, &Property::name);
    if (found != properties.end()) return *found;
    properties.emplace_back().name = name;
    return properties.back();
}

Surface Material::Resolve() const {
    const ShaderKind& kind = KindOf(shaderName);
    // A "_Flow" texture replaces the main one together with its own tiling and offset.
    const char* picture = GetTexture("_Flow") ? "_Flow" : "_MainTex";
    Surface surface;
    surface.tint = ToVec4(GetColor());
    surface.additive = kind.additive;
    DrawState& state = surface.state;
    state.texture = GetTexture(picture);
    state.uvTransform = Vec4(GetTextureScale(picture), GetTextureOffset(picture));
    state.program = {kind.shading, static_cast<bool>(state.texture), kind.blended};
    // Holds for coats, interface shaders and screen effects; `ResolveSurface` sets its own value
    // for the rest.
    state.depthWrite = false;

    switch (kind.shading) {
        case Shading::Lit:
        case Shading::Unlit: ResolveSurface(*this, surface); break;
        case Shading::Coat: ResolveCoat(*this, surface); break;
        case Shading::GrayScreen: state.params[0].x = Clamp01(GetFloat("_Speed")); break;
        case Shading::UiGuideMask:
            state.params[0] = GetVector("_Center");
            // Packs the widening in x and the reference size in y and z: by default (widening,
            // 720, 1559, 0).
            state.params[1] = Vec4(GetFloat("_SizeOffSize"), Vec3(VectorOr(*this, "_Reference", kReferenceScreen)));
            break;
        default: break;
    }
    // Read after the switch because a keyword may have turned blending on: a "Lit" material with
    // "_ALPHABLEND_ON" lands in 3000, not 2000. Coats sit between, at 2600, after opaque surfaces
    // and before see-through ones.
    const int ownQueue = kind.shading == Shading::Coat ? kCoatQueue
                         : state.program.blended       ? kTransparentQueue
                                                       : kOpaqueQueue;
    surface.queue = queue < 0 ? ownQueue : queue;
    return surface;
}

}  // namespace engine
