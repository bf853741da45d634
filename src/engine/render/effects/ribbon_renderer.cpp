/*
 * Turns a row of points into a band of triangles and works out the box around it. BoundsOf and
 * SubmitRibbon take the points from their caller and keep none of them, so a subclass decides
 * where they come from. Each point becomes three vertices, each stretch between two points four
 * triangles.
 */
#include "engine/render/effects/ribbon_renderer.h"

#include "engine/core/lists.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// Limits how far a sharp corner's point sticks out.
constexpr float kLongestMitre = 2;

}  // namespace

void RibbonRenderer::Describe(Fields& fields) {
    EffectRenderer::Describe(fields);
    fields("width", width);
    fields("color", color);
    fields("softness", softness);
    fields("core", core);
    fields("flat", flat);
    fields("grow", grow);
    fields("fade", fade);
}

// Half the width times the longest mitre of 2 is one full width, so this padding covers sharp
// corners while `grow` stays within 1. Without knots the box surrounds the object's position.
Bounds RibbonRenderer::BoundsOf(std::span<const Knot> knots) const {
    const Vec3 first = knots.empty() ? Object()->Position() : knots.front().position;
    Bounds bounds{first, first};
    for (const Knot& knot : knots) bounds.Include(knot.position);
    return {bounds.min - width, bounds.max + width};
}

void RibbonRenderer::SubmitRibbon(DrawList& list, std::span<const Knot> knots) const {
    const int count = Count(knots);
    if (count < 2) return;
    const Vec3 normal = flat ? kUp : list.GetView().forward;
    const auto sideOf = [&](int stretch) {
        // The first and the last knot touch one stretch only, so the clamp makes them use it
        // twice.
        const int i = Clamp(stretch, 0, count - 2);
        return Normalized(Cross(knots[i + 1].position - knots[i].position, normal));
    };

    // Three vertices across: an edge, the middle, the other edge.
    Geometry geometry;
    for (int i = 0; i < count; ++i) {
        const auto& [position, along] = knots[i];
        const Vec3 mean = Normalized(sideOf(i - 1) + sideOf(i));
        // At a right angle the dot product is 0.71 and the side grows 1.41 times, which keeps the
        // band's width; sharper corners stop at 2.
        const float mitre = 1 / std::max(Dot(mean, sideOf(i)), 1 / kLongestMitre);
        const Vec3 side = mean * (mitre * width * grow.NumberAt(along) / 2);
        const Color body = (color * tint).WithAlpha(color.a * tint.a * fade.NumberAt(along));
        const Color edge = body.WithAlpha(body.a * (1 - softness));
        geometry.vertices.push_back({position - side, {along, 0}, edge, kUp, glow});
        geometry.vertices.push_back({position, {along, 0.5f}, Lerp(body, kWhite.WithAlpha(body.a), core), kUp, glow});
        geometry.vertices.push_back({position + side, {along, 1}, edge, kUp, glow});
        if (i == 0) continue;
        // For i = 1 the two strips start at vertices 0 and 1: triangles 0 1 3 and 1 4 3, then 1 2
        // 4 and 2 5 4.
        for (const std::uint32_t a : {3u * i - 3, 3u * i - 2}) {
            geometry.indices.insert(geometry.indices.end(), {a, a + 1, a + 3, a + 1, a + 4, a + 3});
        }
    }
    list.AddTriangles(geometry.vertices, geometry.indices, *SharedMaterial());
}

}  // namespace engine
