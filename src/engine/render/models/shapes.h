#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/maths.h"

/// The primitives that models are made of, as flat polygons around the origin.
namespace engine::shapes {

/// A corner of a shape before it becomes a vertex.
struct Corner {
    Vec3 position{};
    Vec2 uv{};
    float opacity = 1;
};

/// A flat polygon, clockwise as seen from the side that shows.
using Face = std::vector<Corner>;
using Shape = std::vector<Face>;

Shape Box(Vec3 size, float bevel);
/// A ramp that is full height at -z and falls to nothing at +z.
Shape Wedge(Vec3 size);
Shape Cylinder(float radius, float height, int sides, float bevel);
Shape Cone(float radius, float height, int sides);
Shape Sphere(Vec3 radii, int sides);
/// The upper half of a sphere, with its flat side at y 0.
Shape Dome(Vec3 radii, int sides);
Shape Capsule(float radius, float height, int sides);
/// A ring lying flat; an arc below 360 degrees is centred on +z.
Shape Torus(float radius, float thickness, int sides, float arc);
/// A profile of (radius, y) points, bottom first, turned around the y axis.
Shape Lathe(const std::vector<Vec2>& profile, int sides);
/// An outline in the xy plane, which may be concave, given depth along z.
Shape Extrude(std::vector<Vec2> outline, float depth, float bevel);
/// A pipe through the points, whose radius goes from `radii.x` to `radii.y`.
Shape Tube(const std::vector<Vec3>& path, Vec2 radii, int sides);
/// A rectangle facing up.
Shape Plane(Vec2 size);
/// An upright rectangle facing +z.
Shape Panel(Vec2 size);
/// A flat band facing up (a disc when `inner` is 0); an arc below 360 degrees is centred on +z.
Shape Ring(float inner, float outer, int sides, float arc);
/// A disc facing up that fades out towards its rim.
Shape Halo(Vec2 radii, int sides);
/// A rectangle facing up, with a border that fades out.
Shape SoftPlane(Vec2 size, float border);

/// The shape without the corners and faces that have collapsed.
Shape Cleaned(const Shape& shape);
/// The unit normal of the side that shows; zero for a face without area.
Vec3 NormalOf(const Face& face);
/// Corner indices of the triangles that fill a face.
std::vector<std::uint32_t> Triangulate(const Face& face);

}  // namespace engine::shapes
