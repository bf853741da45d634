/*
 * Generates the polygons of each primitive. Most solids are described as a series of loops with
 * equal corner counts, which `Loft` joins with quads and closes with caps; `Lathe` makes such
 * loops from a profile, and the round solids are mostly profiles for it. Builders freely produce
 * coinciding corners, at a cone's tip or an absent bevel, and rely on `AddFace` to reduce or drop
 * those faces. Corner order decides which side shows, so every loop has to run the same way round.
 * `NormalOf` and `Triangulate` work on the finished faces.
 */
#include "engine/render/models/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine::shapes {
namespace {

using Loop = std::vector<Vec3>;

constexpr float kTurn = 2 * kPi;
constexpr float kSamePoint = 1e-5f;
/// Keeps the mitre of a very sharp corner from shooting off.
constexpr float kLeastMitre = 0.4f;

float Cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Fraction(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

/// Adds the face without its repeated corners, unless nothing is left of it.
void AddFace(Shape& shape, const Face& corners) {
    Face face;
    for (size_t i = 0; i < corners.size(); ++i) {
        const Corner& next = corners[(i + 1) % corners.size()];
        // A corner is dropped if the next one coincides with it, also across the end of the list.
        // A quad that meets a cone's tip thus becomes a triangle, and one squeezed to a line is
        // left with two corners and discarded below.
        if (glm::distance(corners[i].position, next.position) > kSamePoint) face.push_back(corners[i]);
    }
    if (face.size() >= 3 && NormalOf(face) != Vec3(0)) shape.push_back(std::move(face));
}

void AddCap(Shape& shape, const Loop& loop, bool reversed) {
    Face face;
    for (size_t i = 0; i < loop.size(); ++i) {
        const float angle = kTurn * Fraction(i, loop.size());
        // Texture coordinates follow the corner's index around a circle, not its position: the
        // first corner gets (0.5, 1) and the one a quarter of the way round (1, 0.5).
        face.push_back({loop[i], Vec2(std::sin(angle), std::cos(angle)) * 0.5f + 0.5f});
    }
    // The first cap faces away from the last, so its corners run the other way. Each keeps the
    // coordinates it was given.
    if (reversed) std::ranges::reverse(face);
    AddFace(shape, face);
}

/// Joins successive loops with quads. Each loop runs clockwise as seen from beyond the last one.
Shape Loft(const std::vector<Loop>& loops, bool capped = true) {
    Shape shape;
    const size_t count = loops.front().size();
    const auto corner = [&](size_t loop, size_t i) {
        // The position wraps around but u does not, so the closing quad ends at u 0 instead of
        // jumping back to 1. Loops must all have as many corners as the first.
        return Corner{loops[loop][i % count], {1 - Fraction(i, count), Fraction(loop, loops.size() - 1)}};
    };
    for (size_t loop = 0; loop + 1 < loops.size(); ++loop) {
        for (size_t i = 0; i < count; ++i) {
            AddFace(shape, {corner(loop, i), corner(loop, i + 1), corner(loop + 1, i + 1), corner(loop + 1, i)});
        }
    }
    if (capped) {
        AddCap(shape, loops.front(), true);
        AddCap(shape, loops.back(), false);
    }
    return shape;
}

/// A regular polygon that turns a flat side, not a corner, towards `front`.
Loop Circle(Vec3 centre, Vec3 side, Vec3 front, int sides) {
    Loop loop;
    for (int i = 0; i < sides; ++i) {
        // The half step puts the corners of a 4-sided loop at 45, 135, 225 and 315 degrees.
        // Corners lie at the full radius, so the flat sides are nearer: 0.707 for a radius of 1.
        const float angle = kTurn * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides);
        loop.push_back(centre + side * std::sin(angle) + front * std::cos(angle));
    }
    return loop;
}

/// The horizontal direction of step `i` of `steps` along an arc centred on +z.
Vec3 ArcDirection(int i, int steps, float arc) {
    // An arc of 180 runs from -90 degrees (-x) through +z to 90 degrees (+x).
    const float angle = glm::radians(arc) * (static_cast<float>(i) / static_cast<float>(steps) - 0.5f);
    return {std::sin(angle), 0, std::cos(angle)};
}

// A rectangle with its corners cut off, in the same direction as `Circle`. It has eight corners
// even when `cut` is 0 and they coincide in pairs, so that cut and uncut rectangles can be joined
// by `Loft`.
Loop CutRectangle(Vec2 half, float cut, float y) {
    const float x = half.x, z = half.y;
    return {{x - cut, y, z},  {x, y, z - cut},  {x, y, cut - z},  {x - cut, y, -z},
            {cut - x, y, -z}, {-x, y, cut - z}, {-x, y, z - cut}, {cut - x, y, z}};
}

/// Appends a piece of a circle to a lathe profile; latitudes are in degrees from the equator.
void AddMeridian(std::vector<Vec2>& profile, float radius, float centreY, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float latitude = glm::radians(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        profile.emplace_back(radius * std::cos(latitude), centreY + radius * std::sin(latitude));
    }
}

Shape Scaled(Shape shape, Vec3 scale) {
    for (Face& face : shape) {
        for (Corner& corner : face) corner.position *= scale;
    }
    return shape;
}

// Positive if the outline turns from +x towards +y, which is the direction `OutlineLoop` relies on
// to tell inside from outside.
float SignedArea(const std::vector<Vec2>& outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross2(outline[i], outline[(i + 1) % outline.size()]);
    return area / 2;
}

/// The outline, whose area is positive, moved inwards by `inset` and placed at depth `z`.
Loop OutlineLoop(const std::vector<Vec2>& outline, float inset, float z) {
    // Normalizing needs edges of some length, so neighbouring points must differ; `Extrude`
    // removes repeats first.
    const auto inward = [](Vec2 edge) { return glm::normalize(Vec2(-edge.y, edge.x)); };
    Loop loop;
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = inward(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vec2 after = inward(outline[(i + 1) % outline.size()] - outline[i]);
        // Moves both adjoining edges in by the full inset. At the corner (1, 0) of a unit square
        // the normals are (0, 1) and (-1, 0), so the mitre is (-1, 1) and an inset of 0.1 gives
        // (0.9, 0.1).
        const Vec2 mitre = (before + after) / std::max(1 + glm::dot(before, after), kLeastMitre);
        loop.emplace_back(outline[i] + mitre * inset, z);
    }
    return loop;
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
    const Vec3 half = size / 2.0f;
    const Vec2 plan(half.x, half.z);
    // A larger bevel would make the loops cross over.
    bevel = std::min({bevel, half.x, half.y, half.z});
    // With a bevel of 0 the outer two loops fall onto the inner ones and the cut corners vanish,
    // leaving six faces. A bevel smaller than half of each side gives 26.
    Shape shape = Loft({CutRectangle(plan - bevel, 0, -half.y), CutRectangle(plan, bevel, bevel - half.y),
                        CutRectangle(plan, bevel, half.y - bevel), CutRectangle(plan - bevel, 0, half.y)});
    for (Face& face : shape) {
        const Vec3 facing = glm::abs(NormalOf(face));
        for (Corner& corner : face) {
            // Maps the box to 0 to 1 on each axis, replacing the coordinates from `Loft`. The
            // lower limit on the size avoids dividing by zero for a flat box.
            const Vec3 unit = corner.position / glm::max(size, kSamePoint) + 0.5f;
            corner.uv = facing.y > 0.5f ? Vec2(unit.x, unit.z) : Vec2(facing.x > 0.5f ? unit.z : unit.x, unit.y);
        }
    }
    return shape;
}

Shape Wedge(Vec3 size) {
    const Vec3 h = size / 2.0f;
    // The upper loop is folded onto the back edge. The quads at the sides become triangles, the
    // front one becomes the slope, and the upper cap disappears.
    return Loft({{{h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, -h.y, h.z}},
                 {{h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, -h.z}}});
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float half = height / 2;
    bevel = std::min({bevel, radius, half});
    if (bevel <= 0) return Lathe({{radius, -half}, {radius, half}}, sides);
    return Lathe({{radius - bevel, -half}, {radius, bevel - half}, {radius, half - bevel}, {radius - bevel, half}},
                 sides);
}

Shape Cone(float radius, float height, int sides) { return Lathe({{radius, -height / 2}, {0, height / 2}}, sides); }

Shape Sphere(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    // Eight sides give 5 bands of 36 degrees; four or fewer give 2 bands. The points at the poles
    // have a radius of practically 0, so their caps collapse. The unit sphere is stretched to
    // `radii` only afterwards.
    AddMeridian(profile, 1, 0, -90, 90, sides <= 4 ? 2 : sides / 2 + 1);
    return Scaled(Lathe(profile, sides), radii);
}

Shape Dome(Vec3 radii, int sides) {
    std::vector<Vec2> profile;
    AddMeridian(profile, 1, 0, 0, 90, sides / 4 + 1);
    return Scaled(Lathe(profile, sides), radii);
}

Shape Capsule(float radius, float height, int sides) {
    // Half the length of the straight wall: a height of 2 and a radius of 0.5 leave 0.5, with the
    // ends at -1 and 1. If the height is less than twice the radius, the result is a sphere of
    // that radius, taller than asked.
    const float straight = std::max(height / 2 - radius, 0.0f);
    const int steps = std::max(sides / 4, 2);
    std::vector<Vec2> profile;
    AddMeridian(profile, radius, -straight, -90, 0, steps);
    AddMeridian(profile, radius, straight, 0, 90, steps);
    return Lathe(profile, sides);
}

Shape Torus(float radius, float thickness, int sides, float arc) {
    constexpr int kSectionSides = 6;
    std::vector<Loop> loops;
    for (int i = 0; i <= sides; ++i) {
        const Vec3 outward = ArcDirection(i, sides, arc);
        // The section starts from a downward `side`, which makes its loops run the way `Loft`
        // expects as the arc advances towards +x.
        loops.push_back(Circle(outward * radius, Vec3(0, -thickness, 0), outward * thickness, kSectionSides));
    }
    // A full turn ends where it began, so caps would only lie hidden inside.
    return Loft(loops, arc < 360);
}

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
    std::vector<Loop> loops;
    for (const Vec2& point : profile) loops.push_back(Circle({0, point.y, 0}, {point.x, 0, 0}, {0, 0, point.x}, sides));
    // A profile written top first would turn the solid inside out.
    if (profile.front().y > profile.back().y) std::ranges::reverse(loops);
    return Loft(loops);
}

Shape Extrude(std::vector<Vec2> outline, float depth, float bevel) {
    // Repeated points, and a last point that closes the outline, would be edges without length. If
    // fewer than 3 points remain, the shape is empty.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.front() == outline.back()) outline.pop_back();
    if (outline.size() < 3) return {};
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    const float half = depth / 2;
    // Keeps the two middle loops in order. A depth of 1 and a bevel of 0.2 put the loops at -0.5,
    // -0.3, 0.3 and 0.5, the outer two inset by 0.2.
    bevel = std::min(bevel, half);
    return Loft({OutlineLoop(outline, bevel, -half), OutlineLoop(outline, 0, bevel - half),
                 OutlineLoop(outline, 0, half - bevel), OutlineLoop(outline, bevel, half)});
}

Shape Tube(const std::vector<Vec3>& path, Vec2 radii, int sides) {
    const auto heading = [&](size_t from) {
        const Vec3 step = path[from + 1] - path[from];
        return step / std::max(glm::length(step), kSamePoint);
    };
    const size_t last = path.size() - 1;
    // Any start will do that is not nearly parallel to the path, since the part along the path is
    // removed below.
    Vec3 side = std::abs(heading(0).x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    std::vector<Loop> loops;
    for (size_t i = 0; i <= last; ++i) {
        // At a bend the section faces midway between the two headings; at either end both terms
        // are the same heading.
        const Vec3 along = glm::normalize(heading(i == 0 ? 0 : i - 1) + heading(std::min(i, last - 1)));
        // Carrying `side` over from the previous point and only straightening it keeps the tube
        // from twisting between sections.
        side = glm::normalize(side - along * glm::dot(side, along));
        const float radius = glm::mix(radii.x, radii.y, Fraction(i, last));
        loops.push_back(Circle(path[i], side * radius, glm::cross(side, along) * radius, sides));
    }
    return Loft(loops);
}

Shape Plane(Vec2 size) {
    const Vec2 h = size / 2.0f;
    return {{{{-h.x, 0, -h.y}, {0, 0}}, {{-h.x, 0, h.y}, {0, 1}}, {{h.x, 0, h.y}, {1, 1}}, {{h.x, 0, -h.y}, {1, 0}}}};
}

Shape Panel(Vec2 size) {
    const Vec2 h = size / 2.0f;
    return {{{{h.x, -h.y, 0}, {0, 0}}, {{h.x, h.y, 0}, {0, 1}}, {{-h.x, h.y, 0}, {1, 1}}, {{-h.x, -h.y, 0}, {1, 0}}}};
}

Shape Ring(float inner, float outer, int sides, float arc) {
    const auto corner = [&](int i, float radius) {
        const float around = static_cast<float>(i) / static_cast<float>(sides);
        // `radius` is passed on unchanged from `outer`, so the exact comparison holds.
        return Corner{ArcDirection(i, sides, arc) * radius, {around, radius == outer ? 1 : 0}};
    };
    Shape shape;
    for (int i = 0; i < sides; ++i) {
        // With an inner radius of 0 the two inner corners coincide and the quads become triangles.
        AddFace(shape, {corner(i, inner), corner(i, outer), corner(i + 1, outer), corner(i + 1, inner)});
    }
    return shape;
}

Shape Halo(Vec2 radii, int sides) {
    constexpr float kKnee = 0.5f, kOpacityAtKnee = 0.4f;
    Shape shape = Ring(0, kKnee, sides, 360);
    std::ranges::move(Ring(kKnee, 1, sides, 360), std::back_inserter(shape));
    for (Face& face : shape) {
        for (Corner& corner : face) {
            const float radius = glm::length(corner.position);
            // Corners lie at radius 0, 0.5 or 1, and the limits 0.25 and 0.75 fall between them,
            // giving opacities of 1, 0.4 and 0. This has to precede the scaling, which changes the
            // radii.
            corner.opacity = radius < kKnee / 2 ? 1 : radius < (1 + kKnee) / 2 ? kOpacityAtKnee : 0;
        }
    }
    return Scaled(std::move(shape), {radii.x, 1, radii.y});
}

Shape SoftPlane(Vec2 size, float border) {
    // The border straddles the rectangle's edge: a size of 4 and a border of 1 give a core
    // reaching 1.5 and an outer rim at 2.5. A core that would be negative shrinks to a point or
    // line.
    const Vec2 core = glm::max(size / 2.0f - border / 2, 0.0f);
    const Loop inner = CutRectangle(core, 0, 0);
    const Loop outer = CutRectangle(core + border, border, 0);
    Shape shape;
    AddCap(shape, inner, false);
    for (size_t i = 0; i < inner.size(); ++i) {
        const size_t next = (i + 1) % inner.size();
        AddFace(shape, {{inner[i]}, {outer[i], {}, 0}, {outer[next], {}, 0}, {inner[next]}});
    }
    return shape;
}

Shape Cleaned(const Shape& shape) {
    Shape cleaned;
    for (const Face& face : shape) AddFace(cleaned, face);
    return cleaned;
}

Vec3 NormalOf(const Face& face) {
    Vec3 sum(0);
    const Vec3 origin = face.front().position;
    for (size_t i = 1; i + 1 < face.size(); ++i) {
        // Adds up a fan of triangles. In a concave face some of them point backwards and cancel
        // the excess, so the sum still has the right direction.
        sum += glm::cross(face[i].position - origin, face[i + 1].position - origin);
    }
    const float length = glm::length(sum);
    return length > kSamePoint * kSamePoint ? sum / length : Vec3(0);
}

// Cuts off one ear at a time, a convex corner whose triangle holds no other remaining corner. A
// face of n corners gives n - 2 triangles, wound like the face itself.
std::vector<std::uint32_t> Triangulate(const Face& face) {
    const Vec3 normal = NormalOf(face);
    const auto turn = [&](int a, int b, int c) {
        return glm::dot(glm::cross(face[b].position - face[a].position, face[c].position - face[a].position), normal);
    };
    std::vector<int> left(face.size());
    std::iota(left.begin(), left.end(), 0);
    const auto cornerAt = [&](size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<int, 3>& t) {
        return turn(t[0], t[1], t[2]) > 0 && std::ranges::none_of(left, [&](int p) {
                   return std::ranges::find(t, p) == t.end() && turn(t[0], t[1], p) >= 0 && turn(t[1], t[2], p) >= 0 &&
                          turn(t[2], t[0], p) >= 0;
               });
    };
    std::vector<std::uint32_t> triangles;
    while (left.size() >= 3) {
        size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(cornerAt(ear))) ++ear;
        for (const int corner : cornerAt(ear)) triangles.push_back(corner);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace engine::shapes
