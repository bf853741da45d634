/*
 * Turns a written tree of parts into two meshes, a solid one and a blended one. `Builder` walks
 * the tree depth first: a part takes over a `Context` from what surrounds it, is multiplied into
 * copies, and adds its shape to the geometry of its bone, then goes on into its model and its own
 * parts. Position, colour and glow are baked into the vertices. `MeshParts` finally joins the
 * bones into one mesh with a run of vertices per bone. Random choices come from seeds mixed from
 * variant, part and copy, so the same input gives the same meshes.
 */
#include "engine/render/models/model_builder.h"

#include "engine/assets/assets.h"
#include "engine/render/models/part_shape.h"
#include "engine/render/scramble.h"

namespace engine {
namespace {

// A level is a part inside a part, so plain groups use up the depth as well as nested models. The
// limit ends the recursion when a model contains itself.
constexpr int kDeepestNesting = 32;
/// Keeps a halo or shade that is put on a surface clear of it.
constexpr float kDecalLift = 0.05f;
constexpr const char* kShadeColor = "#0A082080";

// `CheckKeys` rejects a key that is neither here nor a shape's, so a new key has to be added to
// this list before a part can use it.
constexpr std::string_view kPartKeys[] = {"parts", "model",  "with",   "variant", "palette", "color",  "top",
                                          "glow",  "blend",  "bone",   "at",      "on",      "hang",   "turn",
                                          "scale", "mirror", "repeat", "row",     "around",  "jitter", "chance",
                                          "seed",  "from",   "until",  "only"};

NAMED_ENUM(Blend, none, alpha, add);

/// What a part takes over from the groups and models around it.
struct Context {
    Mat4 matrix{1};
    Palette palette;
    // Points into the Json of this or an outer part, or of a nested model that `AddPart` keeps
    // alive while its parts are built.
    const Json* color = nullptr;
    // Empty means that the glow of the resolved paint is used.
    std::optional<float> glow;
    Blend blend = Blend::none;
    std::string bone;
    bool otherSide = false;  ///< Inside a mirror image, whose bones are those of the other side.
    int variant = 0;
    std::uint32_t seed = 0;  ///< Picks from the palette's lists.
    int turn = 0;            ///< Which copy this is; picks from a part's own list of colours.
    int depth = 0;
};

struct Copy {
    Mat4 matrix{1};
    int number = 0;  ///< A mirror image has that of its original, and so looks like it.
    bool otherSide = false;
};

Mat4 Shift(Vec3 offset) { return Compose(offset, Euler(Vec3(0)), Vec3(1)); }

// "LeftArm" becomes "RightArm" and "HandL" becomes "HandR"; a name without a side, such as
// "Spine", comes back unchanged.
std::string OtherSide(std::string bone) {
    if (HasText(bone, "Left")) return Replace(bone, "Left", "Right");
    if (HasText(bone, "Right")) return Replace(bone, "Right", "Left");
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

/// A value, or each of a list of lists.
std::span<const Json> Each(const Json& value) {
    if (value.IsNull()) return {};
    // Only the first item decides: [1, 2, 3] is one value, while [[1, 2, 3], [4, 5, 6]] is two.
    return value.IsArray() && value.Size() > 0 && value.At(0).IsArray() ? std::span(value.Items())
                                                                        : std::span(&value, 1);
}

int AxisNamed(char letter, const Json& where) {
    if (letter < 'x' || letter > 'z') where.Fail("an axis is x, y or z");
    return letter - 'x';
}

/// Replaces each copy by `count` of them, moved by `step(i)`.
template <class Step>
void Multiply(std::vector<Copy>& copies, int count, Step step) {
    std::vector<Copy> more;
    for (int i = 0; i < count; ++i) {
        // The step is multiplied on the left, so it moves the outcome of all earlier steps as a
        // whole. Numbers are given out afresh: two places and then a row of three yield the
        // numbers 0 to 5. A count of 0 leaves no copies.
        for (const Copy& copy : copies) more.push_back({step(i) * copy.matrix, static_cast<int>(more.size())});
    }
    copies = std::move(more);
}

void RepeatAlong(std::vector<Copy>& copies, const Json& lines, bool centred) {
    for (const Json& line : Each(lines)) {
        if (line.Size() != 4) line.Fail("expected [count, dx, dy, dz]");
        const int count = line.At(0).AsInt();
        const Vec3 step(line.At(1).AsFloat(), line.At(2).AsFloat(), line.At(3).AsFloat());
        // A centred row of 4 starts at -1.5, so its copies lie at -1.5, -0.5, 0.5 and 1.5 steps;
        // otherwise they lie at 0, 1, 2 and 3.
        const float first = centred ? static_cast<float>(1 - count) / 2 : 0;
        Multiply(copies, count, [&](int i) { return Shift(step * (first + static_cast<float>(i))); });
    }
}

/// From a count, [count, axis] or [count, axis, degrees between copies].
void RepeatAround(std::vector<Copy>& copies, const Json& circle) {
    if (circle.IsNull()) return;
    const int count = (circle.IsArray() ? circle.At(0) : circle).AsInt();
    Vec3 axis(0);
    // Without an axis the copies go around y. Without an angle they share the full circle, so 6
    // copies stand 60 degrees apart.
    axis[circle.Size() > 1 ? AxisNamed(circle.At(1).AsText()[0], circle) : 1] = 1;
    const float step = circle.Size() > 2 ? circle.At(2).AsFloat() : 360.f / static_cast<float>(count);
    Multiply(copies, count,
             [&](int i) { return Compose(Vec3(0), AngleAxis(step * static_cast<float>(i), axis), Vec3(1)); });
}

void Mirror(std::vector<Copy>& copies, const Json& axes) {
    if (axes.IsNull()) return;
    for (const char letter : axes.AsText()) {
        const int axis = AxisNamed(letter, axes);
        Mat4 flip(1);
        flip[axis][axis] = -1;
        // Loops over a snapshot, because adding to the vector while walking it would invalidate
        // the loop. A letter doubles the copies, so "xz" makes four of one. Only a flip along x
        // swaps left and right, and a second one swaps them back.
        for (const Copy& copy : std::vector(copies)) {
            copies.push_back({flip * copy.matrix, copy.number, copy.otherSide != (letter == 'x')});
        }
    }
}

/// Where the copies of a part's pivot lie.
std::vector<Copy> CopiesOf(const Json& part) {
    // Starts from one copy at the origin. The order matters, since a later step acts on the whole
    // result of the earlier ones: a row is swung around as a row, and the mirror reflects
    // everything before it. The offsets under `at`, `on` and `hang` add up.
    std::vector<Copy> copies(1);
    for (const char* key : {"at", "on", "hang"}) {
        const std::span<const Json> places = Each(part.Get(key));
        if (places.empty()) continue;
        Multiply(copies, static_cast<int>(places.size()), [&](int i) { return Shift(FromJson<Vec3>(places[i])); });
    }
    RepeatAlong(copies, part.Get("row"), true);
    RepeatAlong(copies, part.Get("repeat"), false);
    RepeatAround(copies, part.Get("around"));
    Mirror(copies, part.Get("mirror"));
    return copies;
}

/// A part's turn and scale about its pivot, with its share of the jitter.
Mat4 OwnPlacement(const Json& part, std::uint32_t seed) {
    const Json& jitter = part.Get("jitter");
    // Maps a fraction f to 2f - 1, so 0.75 becomes 0.5. The salts 10, 20 and 30 keep place, turn
    // and scale independent of each other and of the draw for `chance`, which uses 0.
    const auto swing = [&](std::uint32_t salt) {
        return Vec3(ScrambleFraction(seed, salt), ScrambleFraction(seed, salt + 1), ScrambleFraction(seed, salt + 2)) *
                   2.f -
               1.f;
    };
    // The scale takes one random number for all three axes, so an equal jitter on each keeps the
    // proportions: 0.2 with a swing of 0.5 gives a factor of 1.1.
    return Compose(MemberOr(jitter, "at", Vec3(0)) * swing(10),
                   Euler(MemberOr(part, "turn", Vec3(0)) + MemberOr(jitter, "turn", Vec3(0)) * swing(20)),
                   MemberOr(part, "scale", Vec3(1)) * (1.f + MemberOr(jitter, "scale", Vec3(0)) * swing(30).x));
}

void CheckKeys(const Json& part) {
    for (const auto& [key, value] : part.Members()) {
        if (!IsShapeKey(key) && !std::ranges::count(kPartKeys, key)) value.Fail(Format("a part has no '{0}'", key));
    }
}

bool IsInVariant(const Json& part, int variant) {
    if (const Json* only = part.Find("only")) {
        const auto wanted = only->IsArray() ? FromJson<std::vector<int>>(*only) : std::vector{only->AsInt()};
        if (!std::ranges::count(wanted, variant)) return false;
    }
    // A missing bound defaults to the variant itself and so passes: with `until` 2 alone, variants
    // up to 2 have the part. `only` has to agree as well.
    return MemberOr(part, "from", variant) <= variant && variant <= MemberOr(part, "until", variant);
}

Shared<Model> ReadModel(const Json& part) {
    Json written = part.At("model");
    // The values are wrapped together with the model's address, and the new object takes the
    // part's location because it has none of its own.
    if (const Json* values = part.Find("with"))
        written = Json::Object({{"use", written}, {"with", *values}}).LocateAt(part);
    Shared<Model> model;
    Field(model).Read(written, ContentReader());
    return model;
}

Context Inherit(Context context, const Json& part, const Model* model) {
    if (++context.depth > kDeepestNesting) part.Fail("this model contains itself");
    // Has to come before the palette, which is looked up for this variant.
    context.variant = MemberOr(part, "variant", context.variant);
    // The nested model's colours lie beneath those handed down, so an outer palette can recolour
    // it. The part's own palette then goes over both.
    if (model) context.palette = model->PaletteOf(context.variant).With(context.palette);
    context.palette = context.palette.With(Palette::FromJson(part.Get("palette")));
    if (const Json* color = part.Find("color")) context.color = color;
    // A written true counts as 1 and false as 0.
    if (const Json* glow = part.Find("glow")) context.glow = glow->IsBool() ? glow->AsBool() : glow->AsFloat();
    if (const Json* bone = part.Find("bone")) context.bone = bone->AsText();
    // A halo adds light and a shade darkens by alpha unless `blend` says otherwise; other parts
    // keep the blend of their group.
    const Blend usual = part.Has("halo") ? Blend::add : part.Has("shade") ? Blend::alpha : context.blend;
    context.blend = MemberOr(part, "blend", usual);
    return context;
}

/// Gathers triangles bone by bone.
class MeshParts {
public:
    Geometry& For(const std::string& bone) { return limbs[bone]; }

    Shared<Mesh> Finish() const {
        Geometry all;
        std::vector<Mesh::Limb> runs;
        for (const auto& [bone, limb] : limbs) {
            // A limb's indices count from its own first vertex, so they are raised by the vertices
            // before it: after a limb of 24, index 0 becomes 24.
            const auto first = static_cast<std::uint32_t>(all.vertices.size());
            all.vertices.insert(all.vertices.end(), limb.vertices.begin(), limb.vertices.end());
            all.AppendIndices(limb.indices, first);
            runs.push_back({bone, first, static_cast<std::uint32_t>(limb.vertices.size()), {}});
        }
        if (all.indices.empty()) return nullptr;
        // Without limbs the mesh counts as rigid and is drawn with the object's matrix, with no
        // pose to work out. If other bones exist, the nameless run stays and follows the object
        // itself.
        if (runs.size() == 1 && runs.front().bone.empty()) runs.clear();
        return MakeShared<Mesh>(std::move(all.vertices), std::move(all.indices), std::move(runs));
    }

private:
    std::map<std::string, Geometry> limbs;
};

class Builder {
public:
    void AddParts(const Json& parts, const Context& context) {
        for (int index = 0; index < std::ssize(parts.Items()); ++index) AddPart(parts.At(index), context, index);
    }

    ModelMeshes Finish() const { return {solid.Finish(), soft.Finish()}; }

private:
    void AddPart(const Json& part, const Context& outer, int index) {
        // Comes before the variant test, so that a misspelt key is reported even in a variant that
        // leaves the part out.
        CheckKeys(part);
        if (!IsInVariant(part, outer.variant)) return;
        const std::optional<shapes::Shape> shape = ReadShape(part);
        const Shared<Model> model = part.Has("model") ? ReadModel(part) : nullptr;
        if (!shape && !model && !part.Has("parts")) part.Fail("a part needs a shape, a model or parts");

        const Context shared = Inherit(outer, part, model.Get());
        const std::vector<Copy> copies = CopiesOf(part);
        // Mirror images repeat the numbers of their originals, so a part that is merely mirrored
        // does not count as repeated.
        const bool repeated = !copies.empty() && copies.back().number > 0;
        // Without a `seed` the position in the list stands in, so inserting a part changes the
        // random choices of those after it.
        const std::uint32_t partSeed = Scramble(outer.seed, MemberOr(part, "seed", index));
        for (const Copy& copy : copies) {
            const std::uint32_t seed = Scramble(partSeed, copy.number);
            // The seed depends on the copy's number, so a copy and its mirror image are kept or
            // dropped together.
            if (ScrambleFraction(seed, 0) >= MemberOr(part, "chance", 1.f)) continue;
            Context context = shared;
            // Read from the right: the part is turned and scaled about its pivot, then placed as a
            // copy, then moved with its group.
            context.matrix = outer.matrix * copy.matrix * OwnPlacement(part, seed);
            // A mirror inside a mirror is back on the original side.
            context.otherSide = outer.otherSide != copy.otherSide;
            // Otherwise the outer seed stays, so the plain parts of a group make the same pick
            // from a palette's list.
            if (repeated || model || part.Has("seed")) context.seed = seed;
            if (repeated) context.turn = copy.number;
            if (shape) AddShape(*shape, part, context);
            if (model) AddParts(model->parts, context);
            AddParts(part.Get("parts"), context);
        }
    }

    static std::optional<Paint> PaintOf(const Json& color, const Context& context) {
        const bool takesTurns = color.IsArray() && color.Size() > 0;
        // With three colours, copy 4 takes item 4 % 3 = 1, the second one.
        return context.palette.Resolve(takesTurns ? color.At(context.turn % color.Size()) : color, context.seed);
    }

    void AddShape(const shapes::Shape& shape, const Json& part, Context context) {
        static const Json white = "#FFFFFF", dark = kShadeColor;
        if (part.Has("shade") && !part.Has("color")) context.color = &dark;
        const std::optional<Paint> paint = PaintOf(context.color ? *context.color : white, context);
        // A colour that resolves to no paint leaves the shape out.
        if (!paint) return;
        const Color top = part.Has("top") ? PaintOf(part.At("top"), context).value_or(*paint).color : paint->color;
        // A written glow counts for solid parts alone; blended ones get 1 when they add and 0 when
        // they do not.
        const float glow =
            context.blend == Blend::none ? context.glow.value_or(paint->glow) : context.blend == Blend::add;
        // Multiplied on the right, so the lift goes along the part's own up direction and grows
        // with its scale: at a scale of 2 it is 0.1.
        if (part.Has("halo") || part.Has("shade")) context.matrix *= Shift(kUp * kDecalLift);

        const std::string bone = context.otherSide ? OtherSide(context.bone) : context.bone;
        Geometry& geometry = (context.blend == Blend::none ? solid : soft).For(bone);
        const Bounds bounds = BoundsOf(shape);
        const glm::mat3 turn = NormalMatrix(context.matrix);
        for (const shapes::Face& face : shape) {
            const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
            const Vec3 normal = turn * shapes::NormalOf(face);
            for (const shapes::Corner& corner : face) {
                // The gradient runs over the height of the untransformed shape, from the paint at
                // its lowest point to `top` at its highest, and so turns with the part.
                Color color = Lerp(paint->color, top, InverseLerp(bounds.min.y, bounds.max.y, corner.position.y));
                color.a *= corner.opacity;
                geometry.vertices.push_back(
                    {Vec3(context.matrix * Vec4(corner.position, 1)), corner.uv, color, normal, glow});
            }
            // A mirroring matrix reverses the winding of triangles, so `AppendIndices` is told of
            // it.
            geometry.AppendIndices(shapes::Triangulate(face), first, Mirrors(context.matrix));
        }
    }

    MeshParts solid, soft;
};

}  // namespace

ModelMeshes BuildModel(const Json& parts, const Palette& palette, int variant) {
    Context context;
    context.palette = palette;
    context.variant = variant;
    // Makes the random choices differ between variants while a given variant stays the same from
    // build to build.
    context.seed = static_cast<std::uint32_t>(variant);
    Builder builder;
    builder.AddParts(parts, context);
    return builder.Finish();
}

}  // namespace engine
