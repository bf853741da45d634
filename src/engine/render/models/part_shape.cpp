/*
 * Builds the polygons of a model's part from its JSON. `ReadShape` goes through a table that pairs
 * each primitive's key with a function, which reads the dimensions through `Written` and calls the
 * matching builder in `shapes`. The result then passes through `Deform`, which needs the bounds of
 * the finished shape to taper, lean and place it. `IsShapeKey` consults the same table and the
 * list of settings, so both have to match what the functions here read.
 */
#include "engine/render/models/part_shape.h"

namespace engine {
namespace {

using shapes::Shape;

/// One primitive of a part: its dimensions, and the part's settings with their defaults.
struct Written {
    template <class T>
    T As() const {
        return FromJson<T>(value);
    }
    template <class Point>
    std::vector<Point> Points(size_t least) const {
        // The builders index their points without checking: a tube reads the second point at once,
        // and a lathe reads the first and last.
        if (value.Items().size() < least) value.Fail(Format("expected at least {0} points", least));
        return As<std::vector<Point>>();
    }
    float X() const { return As<Vec2>().x; }
    float Y() const { return As<Vec2>().y; }
    float Bevel() const { return MemberOr(part, "bevel", 0.f); }
    float Arc() const { return MemberOr(part, "arc", 360.f); }
    // Fewer than 3 sides would enclose no area, so smaller values are raised to 3.
    int Sides(int usual = 8) const { return std::max(MemberOr(part, "sides", usual), 3); }

    const Json& part;
    const Json& value;
};

struct Primitive {
    std::string_view key;
    Shape (*make)(const Written&);
};

constexpr Primitive kPrimitives[] = {
    {"box", [](const Written& w) { return shapes::Box(w.As<Vec3>(), w.Bevel()); }},
    {"wedge", [](const Written& w) { return shapes::Wedge(w.As<Vec3>()); }},
    {"cylinder", [](const Written& w) { return shapes::Cylinder(w.X(), w.Y(), w.Sides(), w.Bevel()); }},
    {"cone", [](const Written& w) { return shapes::Cone(w.X(), w.Y(), w.Sides()); }},
    {"sphere", [](const Written& w) { return shapes::Sphere(w.As<Vec3>(), w.Sides()); }},
    {"dome", [](const Written& w) { return shapes::Dome(w.As<Vec3>(), w.Sides()); }},
    {"capsule", [](const Written& w) { return shapes::Capsule(w.X(), w.Y(), w.Sides()); }},
    {"torus", [](const Written& w) { return shapes::Torus(w.X(), w.Y(), w.Sides(10), w.Arc()); }},
    {"lathe", [](const Written& w) { return shapes::Lathe(w.Points<Vec2>(2), w.Sides()); }},
    {"extrude",
     [](const Written& w) { return shapes::Extrude(w.Points<Vec2>(3), MemberOr(w.part, "depth", 1.f), w.Bevel()); }},
    {"tube",
     [](const Written& w) {
         return shapes::Tube(w.Points<Vec3>(2), MemberOr(w.part, "radius", Vec2(0.2f)), w.Sides(6));
     }},
    {"plane", [](const Written& w) { return shapes::Plane(w.As<Vec2>()); }},
    {"panel", [](const Written& w) { return shapes::Panel(w.As<Vec2>()); }},
    {"disc", [](const Written& w) { return shapes::Ring(0, w.As<float>(), w.Sides(12), w.Arc()); }},
    {"ring", [](const Written& w) { return shapes::Ring(w.X(), w.Y(), w.Sides(16), w.Arc()); }},
    {"halo", [](const Written& w) { return shapes::Halo(w.As<Vec2>(), w.Sides(12)); }},
    {"shade", [](const Written& w) { return shapes::SoftPlane(w.As<Vec2>(), MemberOr(w.part, "blur", 1.5f)); }},
};

// A setting that a primitive or `Deform` starts to read belongs here too, or `IsShapeKey` will not
// recognise it.
constexpr std::string_view kSettings[] = {"bevel", "arc", "sides", "depth", "radius", "blur", "taper", "lean"};

/// Narrows and shifts the top, and puts the base or the top at the origin if the part stands or hangs.
void Deform(Shape& shape, const Json& part) {
    const Bounds bounds = BoundsOf(shape);
    const Vec2 taper = MemberOr(part, "taper", Vec2(1)), lean = MemberOr(part, "lean", Vec2(0));
    // "on" wins if a part has both. A box of height 2 spans -1 to 1, so "on" moves it to 0 to 2
    // and "hang" to -2 to 0.
    const float pivot = part.Has("on") ? bounds.min.y : part.Has("hang") ? bounds.max.y : 0;
    for (shapes::Face& face : shape) {
        for (shapes::Corner& corner : face) {
            Vec3& p = corner.position;
            const float height = InverseLerp(bounds.min.y, bounds.max.y, p.y);
            // `height` is 0 at the base and 1 at the top. With a taper of 0.5 and a lean of 0.2,
            // an x of 1 stays 1 at the base, becomes 0.85 halfway up and 0.7 at the top.
            const Vec2 plan = Vec2(p.x, p.z) * Lerp(Vec2(1), taper, height) + lean * height;
            p = {plan.x, p.y - pivot, plan.y};
        }
    }
    // A taper of 0 merges corners at the top. Leaning moves all corners of one height alike, so it
    // merges none.
    if (taper != Vec2(1)) shape = shapes::Cleaned(shape);
}

}  // namespace

bool IsShapeKey(std::string_view key) {
    return std::ranges::count(kPrimitives, key, &Primitive::key) + std::ranges::count(kSettings, key) > 0;
}

std::optional<Shape> ReadShape(const Json& part) {
    std::optional<Shape> shape;
    for (const Primitive& primitive : kPrimitives) {
        const Json* value = part.Find(primitive.key);
        if (!value) continue;
        if (shape) value->Fail("a part has one shape");
        shape = primitive.make({part, *value});
    }
    if (shape) Deform(*shape, part);
    return shape;
}

Bounds BoundsOf(const Shape& shape) {
    if (shape.empty()) return {};
    // Starts from a real corner, since starting from zero would stretch the bounds to the origin.
    Bounds bounds{shape.front().front().position, shape.front().front().position};
    for (const shapes::Face& face : shape) {
        for (const shapes::Corner& corner : face) bounds.Include(corner.position);
    }
    return bounds;
}

}  // namespace engine
