/*
 * Collects what drawables submit for one view, and hands it over as a pass. Add sets the sorting
 * for a drawable and calls its Submit, which calls back into the methods that add shapes, clips
 * and masks. Most shapes take a mark, append world-space triangles and end in Close, which tints,
 * culls and records them as an item; cells and outlines have paths of their own. Finish comes
 * last, since it moves the buffers out and has the items batched.
 */
#include "engine/render/draw_list.h"

#include <glm/matrix.hpp>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/batcher.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

/// Unseen cells this small are drawn all the same, rather than breaking a draw call in two.
constexpr std::uint32_t kBridgedIndices = 300;
/// Room for a busy street, so that the list seldom has to grow.
constexpr size_t kReservedVertices = 1 << 16;
// Two triangles that share the diagonal from corner 0 to corner 2, for corners given in order
// around the quad.
constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

std::uint32_t Count(const auto& list) { return static_cast<std::uint32_t>(list.size()); }

// Boxes that lie apart give a minimum above the maximum, which IsEmpty recognises.
Vec4 Intersection(const Vec4& a, const Vec4& b) {
    return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// Negating the whole test makes a box with NaN in it count as empty too.
bool IsEmpty(const Vec4& box) { return !(box.x < box.z && box.y < box.w); }

/// The box around the vertices as they are seen; unbounded if one lies behind the viewer.
template <class V>
Vec4 ScreenBox(std::span<const V> vertices, const Mat4& toScreen) {
    constexpr float kFar = 1e9f;
    Vec2 low(kFar), high(-kFar);
    for (const V& vertex : vertices) {
        const Vec4 point = toScreen * Vec4(vertex.position, 1);
        if (point.w <= 0) return {-kFar, -kFar, kFar, kFar};
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    return {low, high};
}

/// A triangle that was grown for its outline, and how to get back to the glyph inside it.
struct GrownTriangle {
    // Works from the bounding box of the grown triangle, which holds the glyph plus the width on
    // each side. If it is 20 wide with a width of 2, shrink is 1 - 4 / 20 = 0.8, for a glyph 16
    // wide. The small minimums prevent division by zero for flat triangles.
    explicit GrownTriangle(std::span<const UiVertex> corners) : width(corners[0].normal.z) {
        const Vec2 a(corners[0].position), b(corners[1].position), c(corners[2].position);
        const Vec2 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
        centre = (low + high) * 0.5f;
        shrink = glm::max(1.f - 2 * width / glm::max(high - low, 1e-4f), 1e-4f);
        box = {Vec2(corners[0].uv1), Vec2(corners[0].uv2)};
        // The outline's width measured in texture coordinates: a glyph 16 wide that spans 0.1 of
        // the texture reaches 0.1 * 2 / 16 = 0.0125.
        reach = (Vec2(box.z, box.w) - Vec2(box)) * width / glm::max((high - low) * shrink, 1e-4f);
    }

    Vec3 InnerPosition(const UiVertex& corner) const {
        return {centre + (Vec2(corner.position) - centre) * shrink, corner.position.z};
    }
    // Moves the coordinates outward as far as the corner was grown, so that the glyph keeps its
    // size. With a shrink of 0.8, a corner 0.05 from the middle goes to 0.0625, further by exactly
    // the reach.
    Vec2 OuterUv(const UiVertex& corner) const {
        const Vec2 middle = (Vec2(box) + Vec2(box.z, box.w)) * 0.5f;
        return middle + (Vec2(corner.uv0) - middle) / shrink;
    }

    float width;
    Vec2 centre{}, shrink{}, reach{};
    Vec4 box{};
};

}  // namespace

// The state behind the list, gathered from construction until Finish. The clips, the masks and the
// embedded flag last for one drawable, and the buffers for the whole view.
struct DrawList::Work {
    // Kept while the mask is open, because PopMask has to draw the same triangles again.
    struct Mask {
        std::vector<UiVertex> triangles;
        Mat4 toWorld;
        Shared<Texture> texture;
    };
    /// Where the next triangles will start.
    struct Mark {
        size_t vertex;
        std::uint32_t index;
    };

    // Take it before appending: Close treats whatever follows the mark as one item.
    Mark Here() const { return {geometry.vertices.size(), Count(geometry.indices)}; }
    DrawItem MakeItem(const Surface& surface, const Shared<Texture>& texture, bool inOrder) const;
    /// Tints the triangles since `mark` and makes an item of them.
    void Close(Mark mark, DrawItem item, Vec4 tint);
    void AddCells(const Shared<Mesh>& mesh, const Mat4& toWorld, DrawItem item);
    void AddFlat(std::span<const UiVertex> triangles, const Mat4& toWorld, DrawItem item, Vec4 tint);
    void AddOutlined(std::span<const UiVertex> triangles, const Mat4& toWorld, DrawItem item, Vec4 tint);
    DrawItem MakeUiItem(const Material& material, const Shared<Texture>& texture) const;
    void WriteMask(const Mask& mask, StencilUse use);
    void NoteShown(const DrawItem& item);

    View view;
    DrawItem::Order owner;  ///< The sorting of the drawable that is submitting.
    // Forces submission order on whatever is added, opaque surfaces included.
    bool embedded = false;
    // The first entry is the default clip and is never popped, so there is always a last one. Each
    // later entry is already cut to the one below it.
    std::vector<Vec4> clips{DrawState().clip};
    std::vector<Mask> masks;

    std::vector<DrawItem> items;
    Geometry geometry;
    std::vector<OutlineVertex> outlineVertices;
    std::vector<std::uint32_t> outlineIndices;
    std::vector<Pass::ShownTexture> shownTextures;
};

DrawItem DrawList::Work::MakeItem(const Surface& surface, const Shared<Texture>& texture, bool inOrder) const {
    DrawItem item;
    DrawState& state = item.batch.state;
    state = surface.state;
    if (texture) state.texture = texture;
    state.program.textured = static_cast<bool>(state.texture);
    // Dropping the whole turns keeps the offset small, so that it stays precise however long the
    // game runs: a scroll of 0.25 after 10 seconds gives 2.5, stored as 0.5.
    state.uvTransform += Vec4(0, 0, glm::fract(surface.scroll * Time::UnscaledNow()));
    state.clip = clips.back();
    // Counts the open masks, so something inside two of them has level 2.
    state.stencilLevel = static_cast<std::uint8_t>(masks.size());
    item.additive = surface.additive;

    inOrder |= embedded;
    // Items that must keep their order sort as blended even if their surface is opaque. Within one
    // drawable they get equal keys, which the stable sort leaves in submission order. Others that
    // blend go far to near, hence the negated distance.
    if (inOrder || state.program.blended) {
        item.order = {true, owner.sortingLayer, owner.sortingOrder,
                      inOrder ? Material::kTransparentQueue : surface.queue, -owner.distance};
    } else {
        // Opaque surfaces ignore the layers and go near to far, so that the depth test can reject
        // what is hidden.
        item.order = {.queue = surface.queue, .distance = owner.distance};
    }
    return item;
}

// The triangles must be the last in the buffers, because an item found to be out of sight is
// removed by cutting the buffers back to the mark.
void DrawList::Work::Close(Mark mark, DrawItem item, Vec4 tint) {
    const std::span<Vertex> added = std::span(geometry.vertices).subspan(mark.vertex);
    if (tint != Vec4(1) || item.additive) {
        for (Vertex& vertex : added) {
            vertex.color = vertex.color * ToColor(tint);
            if (item.additive) vertex.glow = 1;
        }
    }
    if (item.order.blended) {
        // Blended items need a true box, both for this test and for the overlap test in batching.
        // Opaque ones keep the default box, which covers the view.
        item.screenBox = ScreenBox<Vertex>(added, view.viewProjection);
        if (IsEmpty(Intersection(item.screenBox, clips.back()))) {
            geometry.vertices.resize(mark.vertex);
            geometry.indices.resize(mark.index);
            return;
        }
    }
    item.batch.firstIndex = mark.index;
    item.batch.indexCount = Count(geometry.indices) - mark.index;
    NoteShown(item);
    if (item.batch.indexCount > 0) items.push_back(std::move(item));
}

// Draws a mesh from its own buffers, joining the visible cells into runs of indices. The cells
// must be in ascending index order, since a run's length is found by subtraction.
void DrawList::Work::AddCells(const Shared<Mesh>& mesh, const Mat4& toWorld, DrawItem item) {
    NoteShown(item);
    Batch& run = item.batch;
    run.mesh = mesh;
    run.model = toWorld;
    // Scenery lies behind whatever stands in it, which should hide as much of it as it can.
    if (!item.order.blended) item.order.distance = std::numeric_limits<float>::max();
    // Brings the eye into the mesh's space, where the cells' bounds are measured.
    const float eyeHeight = (glm::inverse(toWorld) * Vec4(view.position, 1)).y;
    for (const Mesh::Cell& cell : mesh->Cells()) {
        // From above its top, an underside shows just its back, which is not drawn unless the
        // surface is two-sided.
        if (cell.underside && eyeHeight > cell.bounds.max.y && !run.state.twoSided) continue;
        if (!view.Sees(Transformed(cell.bounds, toWorld))) continue;
        // With a run that ends at 600, a cell at 800 extends it across the gap, while one at 1000
        // closes it and starts another.
        if (run.indexCount > 0 && cell.firstIndex > run.firstIndex + run.indexCount + kBridgedIndices) {
            items.push_back(item);
            run.indexCount = 0;
        }
        if (run.indexCount == 0) run.firstIndex = cell.firstIndex;
        run.indexCount = cell.firstIndex + cell.indexCount - run.firstIndex;
    }
    if (run.indexCount > 0) items.push_back(std::move(item));
}

// Interface parts cover each other by order alone, so depth is neither tested nor written. Both
// sides are drawn so that a mirrored or turned element still shows.
DrawItem DrawList::Work::MakeUiItem(const Material& material, const Shared<Texture>& texture) const {
    DrawItem item = MakeItem(material.Resolved(), texture, true);
    item.batch.state.depthTest = item.batch.state.depthWrite = false;
    item.batch.state.twoSided = true;
    return item;
}

void DrawList::Work::AddFlat(std::span<const UiVertex> triangles, const Mat4& toWorld, DrawItem item, Vec4 tint) {
    const Mark mark = Here();
    for (const UiVertex& corner : triangles) {
        geometry.indices.push_back(Count(geometry.vertices));
        geometry.vertices.push_back({Vec3(toWorld * Vec4(corner.position, 1)), Vec2(corner.uv0), corner.color});
    }
    Close(mark, std::move(item), tint);
}

// Draws each glyph twice: the grown triangles as outlines into buffers of their own, then a
// shrunken copy as plain glyphs. The early test is needed because outlines do not go through
// Close.
void DrawList::Work::AddOutlined(std::span<const UiVertex> triangles, const Mat4& toWorld, DrawItem item, Vec4 tint) {
    item.screenBox = ScreenBox(triangles, view.viewProjection * toWorld);
    if (IsEmpty(Intersection(item.screenBox, clips.back()))) return;
    std::vector<UiVertex> inner(triangles.begin(), triangles.end());
    item.batch.firstIndex = Count(outlineIndices);
    for (size_t first = 0; first < triangles.size(); first += 3) {
        const GrownTriangle grown(triangles.subspan(first, 3));
        // A triangle without an outline stays in the copy at full size and is drawn just as a
        // glyph.
        if (grown.width <= 0) continue;
        for (UiVertex& corner : std::span(inner).subspan(first, 3)) {
            // The outline's colour travels in spare vertex fields. Its alpha follows the text's
            // and the tint's, so that both fade together, but the tint's colour leaves it alone.
            const Color color{corner.uv3.x, corner.uv3.y, corner.tangent.z, corner.tangent.w * corner.color.a * tint.a};
            outlineIndices.push_back(Count(outlineVertices));
            outlineVertices.push_back(
                {Vec3(toWorld * Vec4(corner.position, 1)), grown.OuterUv(corner), color, grown.box, grown.reach});
            // Must follow the outline vertex above, which needs the grown position.
            corner.position = grown.InnerPosition(corner);
        }
    }
    item.batch.indexCount = Count(outlineIndices) - item.batch.firstIndex;
    if (item.batch.indexCount > 0) items.push_back(item);
    // The glyphs go on top of all the outlines, so that none eats into its neighbour.
    item.batch.state.program.shading = Shading::Ui;
    AddFlat(inner, toWorld, std::move(item), tint);
}

// The item takes the stencil level of the masks open at the time of the call, so the caller's
// order of writing and of changing the stack matters.
void DrawList::Work::WriteMask(const Mask& mask, StencilUse use) {
    DrawItem item = MakeUiItem(*Material::Plain(shader::kUi), mask.texture);
    item.batch.state.program.shading = Shading::UiStencil;
    item.batch.state.stencilUse = use;
    AddFlat(mask.triangles, mask.toWorld, std::move(item), Vec4(1));
}

// Records how large a render texture appears, in pixels. Screen boxes run from -1 to 1, hence the
// half: a box 0.5 wide in a view of 1080 pixels makes 270.
void DrawList::Work::NoteShown(const DrawItem& item) {
    if (const Shared<RenderTexture> texture = item.batch.state.texture.As<RenderTexture>()) {
        const Vec4& box = item.screenBox;
        shownTextures.push_back({texture, Vec2(box.z - box.x, box.w - box.y) * 0.5f * view.pixelSize});
    }
}

DrawList::DrawList(const View& view) : work(std::make_unique<Work>()) {
    work->view = view;
    work->geometry.vertices.reserve(kReservedVertices);
}

DrawList::~DrawList() = default;

const View& DrawList::GetView() const { return work->view; }

// Distance is measured along the view direction, not straight to the eye, so objects side by side
// at one depth sort as equals.
void DrawList::Add(Drawable& drawable) {
    work->owner = {.sortingLayer = static_cast<int>(drawable.sortingLayer),
                   .sortingOrder = drawable.sortingOrder,
                   .distance = Dot(drawable.Object()->Position() - work->view.position, work->view.forward)};
    Guard("drawing", [&] { drawable.Submit(*this); });
    // Whatever is added without a drawable goes on top.
    work->owner = {.sortingLayer = std::numeric_limits<int>::max()};
    work->embedded = false;
    // Whatever clips and masks the drawable left open end here, so that they cannot affect the
    // next one.
    work->clips.resize(1);
    work->masks.clear();
}

void DrawList::AddMesh(const Shared<Mesh>& mesh, const Mat4& toWorld, const Material& material, Color tint) {
    const Surface& surface = material.Resolved();
    if (surface.invisible) return;
    DrawItem item = work->MakeItem(surface, nullptr, false);
    // Cells stay in the mesh's buffers, with the tint in the batch. Additive surfaces are copied
    // instead, because Close has to set the glow on their vertices.
    if (!mesh->Cells().empty() && !surface.additive) {
        item.batch.tint = surface.tint * ToVec4(tint);
        return work->AddCells(mesh, toWorld, std::move(item));
    }
    const Work::Mark mark = work->Here();
    work->geometry.Append(*mesh, toWorld);
    work->Close(mark, std::move(item), surface.tint * ToVec4(tint));
}

// Copies the vertices once, then moves each limb's range by its own matrix. An empty pose draws
// nothing, and one of the wrong length throws before the buffers are touched.
void DrawList::AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> limbsToWorld, const Material& material,
                              Color tint) {
    const Surface& surface = material.Resolved();
    if (surface.invisible || limbsToWorld.empty()) return;
    if (limbsToWorld.size() != mesh.Limbs().size()) throw Error("a pose needs a matrix for each limb");
    const Work::Mark mark = work->Here();
    Geometry& geometry = work->geometry;
    geometry.vertices.insert(geometry.vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    // The first limb decides the winding for the whole mesh, so the limbs must be mirrored all
    // together or not at all.
    geometry.AppendIndices(mesh.Indices(), static_cast<std::uint32_t>(mark.vertex), Mirrors(limbsToWorld.front()));
    for (size_t i = 0; i < limbsToWorld.size(); ++i) {
        const Mesh::Limb& limb = mesh.Limbs()[i];
        geometry.Move(mark.vertex + limb.firstVertex, limb.vertexCount, limbsToWorld[i]);
    }
    work->Close(mark, work->MakeItem(surface, nullptr, false), surface.tint * ToVec4(tint));
}

// Expects vertices in world space. Indices beyond the last whole triangle are dropped: 8 become 6.
void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                            const Material& material, const Shared<Texture>& texture) {
    const Surface& surface = material.Resolved();
    if (surface.invisible) return;
    const Work::Mark mark = work->Here();
    work->geometry.vertices.insert(work->geometry.vertices.end(), vertices.begin(), vertices.end());
    work->geometry.AppendIndices(indices.first(indices.size() / 3 * 3), static_cast<std::uint32_t>(mark.vertex));
    work->Close(mark, work->MakeItem(surface, texture, false), surface.tint);
}

// Takes four corners per quad and ignores a remainder, so 10 vertices make two quads.
void DrawList::AddQuads(std::span<const Vertex> vertices, const Material& material, const Shared<Texture>& texture) {
    std::vector<std::uint32_t> indices;
    indices.reserve(vertices.size() / 4 * std::size(kQuadIndices));
    for (std::uint32_t first = 0; first + 4 <= vertices.size(); first += 4) {
        for (const std::uint32_t corner : kQuadIndices) indices.push_back(first + corner);
    }
    AddTriangles(vertices, indices, material, texture);
}

void DrawList::AddLine(std::span<const Vec3> points, Color color, float pixelWidth) {
    const View& view = work->view;
    // How far one unit upward moves a point in clip space, before the division by w.
    const float screenPerUnit = (view.viewProjection * Vec4(view.up, 0)).y;
    // Widens the line with depth so that it keeps its width in pixels. At a w of 10, with 1000
    // pixels of height and a scale of 1, a line of 2 pixels gets 0.02 units to each side.
    const auto halfWidthAt = [&](Vec3 point) {
        return std::abs((view.viewProjection * Vec4(point, 1)).w) * pixelWidth / (view.pixelSize.y * screenPerUnit);
    };
    std::vector<Vertex> quads;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec3 from = points[i], to = points[i + 1];
        // At right angles to both the segment and the view, so that the flat strip faces the
        // viewer.
        const Vec3 side = Normalized(Cross(to - from, view.forward));
        const Vec3 atFrom = side * halfWidthAt(from), atTo = side * halfWidthAt(to);
        for (const Vec3& corner : {from - atFrom, from + atFrom, to + atTo, to - atTo})
            quads.push_back({corner, {}, color});
    }
    AddQuads(quads, *Material::Plain(shader::kColored));
}

void DrawList::AddUi(std::span<const UiVertex> triangles, const Mat4& toWorld, const Shared<Texture>& texture,
                     const Material* material, Color tint) {
    if (!material) material = Material::Plain(shader::kUi).Get();
    const Vec4 color = material->Resolved().tint * ToVec4(tint);
    const auto shows = [](const UiVertex& corner) { return corner.color.a > 0; };
    if (color.a <= 0 || std::ranges::none_of(triangles, shows)) return;
    // AddOutlined takes the corners in threes, so an incomplete triangle at the end must go first.
    triangles = triangles.first(triangles.size() / 3 * 3);
    DrawItem item = work->MakeUiItem(*material, texture);
    if (item.batch.state.program.shading == Shading::UiOutline) {
        work->AddOutlined(triangles, toWorld, std::move(item), color);
    } else {
        work->AddFlat(triangles, toWorld, std::move(item), color);
    }
}

// Draws another drawable as part of the present one, under the sorting of the one that Add was
// given. Restoring the earlier value lets embedded drawables embed others.
void DrawList::Embed(Drawable& drawable) {
    const bool wasEmbedded = std::exchange(work->embedded, true);
    drawable.Submit(*this);
    work->embedded = wasEmbedded;
}

// Uses all four corners because the rectangle may be turned; the clip is then the upright box
// around it on the screen.
void DrawList::PushClip(const Rect& rect, const Mat4& toWorld) {
    const Vertex corners[] = {
        {{rect.min, 0}}, {{rect.max, 0}}, {{rect.min.x, rect.max.y, 0}}, {{rect.max.x, rect.min.y, 0}}};
    const Vec4 box = ScreenBox<Vertex>(corners, work->view.viewProjection * toWorld);
    work->clips.push_back(Intersection(box, work->clips.back()));
}

void DrawList::PopClip() {
    if (work->clips.size() > 1) work->clips.pop_back();
}

// The mask is written before it joins the stack and, in PopMask, before it leaves. For a first
// mask, raising therefore carries level 0, and both its contents and the lowering carry level 1.
// Push and pop under the same clip, as each write is cut to the clip of its moment.
void DrawList::PushMask(std::span<const UiVertex> triangles, const Mat4& toWorld, const Shared<Texture>& texture) {
    Work::Mask mask{{triangles.begin(), triangles.end()}, toWorld, texture};
    // White takes the vertices' own colour and alpha out of the mask.
    for (UiVertex& corner : mask.triangles) corner.color = kWhite;
    work->WriteMask(mask, StencilUse::Raise);
    work->masks.push_back(std::move(mask));
}

void DrawList::PopMask() {
    if (work->masks.empty()) return;
    work->WriteMask(work->masks.back(), StencilUse::Lower);
    work->masks.pop_back();
}

// The indices must be in the pass before MakeBatches runs, since it rearranges them there. The
// list's buffers are given away, so add nothing afterwards.
void DrawList::Finish(Pass& pass) {
    pass.view = work->view;
    pass.vertices = std::move(work->geometry.vertices);
    pass.indices = std::move(work->geometry.indices);
    pass.outlineVertices = std::move(work->outlineVertices);
    pass.outlineIndices = std::move(work->outlineIndices);
    pass.shownTextures = std::move(work->shownTextures);
    MakeBatches(std::exchange(work->items, {}), pass);
}

}  // namespace engine
