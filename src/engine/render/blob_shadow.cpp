/*
 * Draws a shared disc, flattened onto the ground beneath the object and scaled to the radius.
 * Submit sets its opacity from the object's height, while WorldBounds and Submit both use
 * Placement, so that culling and drawing agree on where it lies.
 */
#include "engine/render/blob_shadow.h"

#include "engine/assets/template.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

// Keeps the disc clear of the ground, where equal depths would flicker.
constexpr float kLift = 0.06f;
/// The height above or below the ground at which the shadow is gone.
constexpr float kFadeHeight = 30;
constexpr Color kShadowColor = Color::Hex(0x0A0820);

/// A unit disc with a solid core and a rim that fades out.
Shared<Mesh> MakeDisc() {
    constexpr std::uint32_t kSides = 12;
    constexpr float kCore = 0.5f, kRim = 1.15f;
    Geometry disc;
    disc.vertices.emplace_back();
    for (std::uint32_t i = 0; i < kSides; ++i) {
        const Vec3 outward = Euler(0, 360.f * static_cast<float>(i) / kSides, 0) * kForward;
        disc.vertices.push_back({outward * kCore, {}, kWhite.WithAlpha(0.85f)});
        disc.vertices.push_back({outward * kRim, {}, kWhite.WithAlpha(0)});
        // Vertex 0 is the centre, and side i has its core vertex at 1 + 2i with the rim vertex
        // right after. The remainder closes the circle: side 11 has its core at 23 and its next at
        // 1.
        const std::uint32_t core = 1 + 2 * i, next = 1 + 2 * ((i + 1) % kSides);
        // One triangle fills the core and two fill the ring outside it.
        disc.indices.insert(disc.indices.end(), {0, core, next, core, core + 1, next + 1, core, next + 1, next});
    }
    return MakeShared<Mesh>(std::move(disc.vertices), std::move(disc.indices));
}

const Shared<Mesh>& Disc() {
    static const Shared<Mesh> disc = MakeDisc();
    return disc;
}

}  // namespace

REGISTER_COMPONENT(BlobShadow);
AT_STARTUP(AddTemplateShorthand("shadow", "BlobShadow", "radius"));

void BlobShadow::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("radius", radius);
    fields("opacity", opacity);
    fields("groundHeight", groundHeight);
}

std::optional<Bounds> BlobShadow::WorldBounds() const { return Transformed(Disc()->LocalBounds(), Placement()); }

void BlobShadow::Submit(DrawList& list) {
    // Falls evenly with distance: 15 units up leaves half, so an opacity of 0.5 is drawn as 0.25.
    const float left = 1 - std::abs(Object()->Position().y - groundHeight) / kFadeHeight;
    if (left <= 0) return;
    list.AddMesh(Disc(), Placement(), *Material::Plain(shader::kTransparent), kShadowColor.WithAlpha(opacity * left));
}

// Flattening the forward direction keeps just the object's heading, so the shadow stays level when
// the object tilts.
Mat4 BlobShadow::Placement() const {
    const Ref<SceneObject> owner = Object();
    return Compose(WithY(owner->Position(), groundHeight + kLift), LookRotation(WithY(owner->Forward(), 0)),
                   owner->WorldScale() * Vec3(radius.x, 1, radius.y));
}

}  // namespace engine
