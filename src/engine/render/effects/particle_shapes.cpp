/*
 * Builds the triangles of every particle shape and hands out references to them. `Make` puts a
 * shape together from fans and bands, whose corners come from `Around` for round outlines and from
 * `Through` for listed points. Each piece is appended to the same outline, so a later piece lies
 * over an earlier one. `Of` fills the whole table on its first call and afterwards only looks
 * shapes up.
 */
#include "engine/render/effects/particle_shapes.h"

#include "engine/core/lists.h"

namespace engine {
namespace {

using Corner = ParticleOutline::Corner;
using Corners = std::vector<Corner>;

/// Clockwise from the top; the radii repeat.
Corners Around(int count, const std::vector<float>& radii, float opacity = 1, float shade = 0) {
    Corners corners;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kPi * i / count;
        // With 8 corners and radii 0.5 and 0.12, the even corners become four long tips and the
        // odd ones the notches between them.
        corners.push_back({Vec2(std::sin(angle), std::cos(angle)) * radii[i % Count(radii)], opacity, shade});
    }
    return corners;
}

Corners Through(const std::vector<Vec2>& points) {
    Corners corners;
    for (const Vec2& point : points) corners.push_back({point});
    return corners;
}

// Every rim corner must be in plain sight of the centre, or the triangles would overlap. Indices
// start from `first` because the outline may already hold other pieces.
void AddFan(ParticleOutline& outline, Corner centre, const Corners& rim) {
    const auto first = static_cast<std::uint32_t>(outline.corners.size());
    const auto count = static_cast<std::uint32_t>(rim.size());
    outline.corners.push_back(centre);
    outline.corners.insert(outline.corners.end(), rim.begin(), rim.end());
    for (std::uint32_t i = 0; i < count; ++i) {
        // The remainder closes the loop: with four rim corners and `first` at 0, the last triangle
        // is 0, 4, 1.
        outline.indices.insert(outline.indices.end(), {first, first + 1 + i, first + 1 + (i + 1) % count});
    }
}

// Both rims need the same number of corners, since outer corner i is found `count` places after
// inner corner i. Two triangles fill each gap between neighbours.
void AddBand(ParticleOutline& outline, const Corners& inner, const Corners& outer) {
    const auto first = static_cast<std::uint32_t>(outline.corners.size());
    const auto count = static_cast<std::uint32_t>(inner.size());
    outline.corners.insert(outline.corners.end(), inner.begin(), inner.end());
    outline.corners.insert(outline.corners.end(), outer.begin(), outer.end());
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t a = first + i, b = first + (i + 1) % count;
        outline.indices.insert(outline.indices.end(), {a, a + count, b, b, a + count, b + count});
    }
}

ParticleOutline Make(ParticleShape shape) {
    constexpr Corner kPlain{};
    constexpr Corner kHot{{}, 1, 0.85f};
    constexpr float kArm = 0.16f;
    ParticleOutline outline;
    switch (shape) {
        case ParticleShape::Glow:
            AddFan(outline, {{}, 1, 0.2f}, Around(12, {0.24f}, 0.36f));
            // Starts at the radius and opacity where the fan ends, so no seam shows: opacity falls
            // from 1 to 0.36, then to 0 at the rim.
            AddBand(outline, Around(12, {0.24f}, 0.36f), Around(12, {0.5f}, 0));
            break;
        case ParticleShape::Disc: AddFan(outline, kPlain, Around(10, {0.5f})); break;
        case ParticleShape::Puff:
            // The light centre sits up and to the left and the rim is slightly dark, which gives
            // the puff some volume.
            AddFan(outline, {{-0.1f, 0.14f}, 1, 0.16f}, Around(9, {0.5f, 0.46f, 0.52f, 0.45f}, 1, -0.08f));
            break;
        case ParticleShape::Spark: AddFan(outline, kHot, Around(4, {0.5f})); break;
        case ParticleShape::Twinkle: AddFan(outline, kHot, Around(8, {0.5f, 0.12f})); break;
        case ParticleShape::Star: AddFan(outline, {{}, 1, 0.4f}, Around(10, {0.5f, 0.24f})); break;
        case ParticleShape::Burst:
            // Fourteen corners do not divide evenly by six radii, so the tips are irregular. The
            // inner fan has its tips at the same angles, and being added second it covers the
            // middle.
            AddFan(outline, kPlain, Around(14, {0.5f, 0.2f, 0.37f, 0.18f, 0.45f, 0.21f}));
            AddFan(outline, {{}, 1, 1}, Around(14, {0.28f, 0.12f, 0.21f, 0.11f, 0.26f, 0.12f}, 1, 0.85f));
            break;
        // Clear at the inner rim and opaque at the outer, so the ring fades inwards.
        case ParticleShape::Ring: AddBand(outline, Around(24, {0.36f}, 0), Around(24, {0.5f}, 1, 0.2f)); break;
        case ParticleShape::Square:
            AddFan(outline, kPlain, Through({{-0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, -0.5f}, {-0.5f, -0.5f}}));
            break;
        case ParticleShape::Plus:
            AddFan(outline, {{}, 1, 0.5f},
                   Through({{-kArm, 0.5f},
                            {kArm, 0.5f},
                            {kArm, kArm},
                            {0.5f, kArm},
                            {0.5f, -kArm},
                            {kArm, -kArm},
                            {kArm, -0.5f},
                            {-kArm, -0.5f},
                            {-kArm, -kArm},
                            {-0.5f, -kArm},
                            {-0.5f, kArm},
                            {-kArm, kArm}}));
            break;
        case ParticleShape::Flame:
            AddFan(outline, {{0, 0.2f}, 1, 0.9f},
                   Through({{0, 1}, {0.46f, 0.32f}, {0.3f, 0.04f}, {0, -0.05f}, {-0.3f, 0.04f}, {-0.46f, 0.32f}}));
            break;
        // The rim ends at the centre again, which leaves two of the three triangles without area.
        // What shows is one triangle, opaque at the origin and widening to a clear edge at y = 1.
        case ParticleShape::Ray: AddFan(outline, kPlain, {{{-0.5f, 1}, 0}, {{0.5f, 1}, 0}, kPlain}); break;
        case ParticleShape::Bolt:
            AddFan(outline, kHot,
                   Through({{0.16f, 0.5f},
                            {0.07f, 0.07f},
                            {0.26f, 0.07f},
                            {-0.16f, -0.5f},
                            {-0.07f, -0.07f},
                            {-0.26f, -0.07f}}));
            break;
    }
    return outline;
}

}  // namespace

const ParticleOutline& ParticleOutline::Of(ParticleShape shape) {
    // A local static is initialized once, even when several threads call, so the returned
    // references stay valid while the program runs.
    static const std::vector<ParticleOutline> outlines = [] {
        std::vector<ParticleOutline> made;
        for (const ParticleShape each : EnumValues<ParticleShape>()) made.push_back(Make(each));
        return made;
    }();
    // Relies on `EnumValues` listing the shapes by value from 0; `at` throws for a value beyond
    // the table.
    return outlines.at(static_cast<std::size_t>(shape));
}

}  // namespace engine
