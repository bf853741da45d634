#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/shared.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace engine {

class Drawable;
class Material;
class Texture;
struct Pass;

/// A corner of a widget's triangle.
struct UiVertex {
    Vec3 position{};
    Color color = kWhite;
    Vec4 uv0{};

    // Only the outline shader reads these. It takes a triangle that has been grown by the outline's width on every
    // side, with `uv0` left as it was.
    Vec4 uv1{};      ///< xy: the least `uv0` of the triangle.
    Vec4 uv2{};      ///< xy: the greatest.
    Vec4 uv3{};      ///< xy: the outline's red and green.
    Vec4 tangent{};  ///< zw: its blue and opacity.
    Vec3 normal{};   ///< z: its width.
};

/// Takes the triangles of one view, sorts them and gathers them into few draw calls. Everything is copied at once.
///
/// Opaque triangles come first. The rest go by the sorting layer and order of their `Drawable`, then by their
/// material's queue, then far to near; those of one drawable stay in the order given.
class DrawList {
public:
    explicit DrawList(const View& view);
    ~DrawList();

    const View& GetView() const;

    /// Lets a drawable submit, under its own sorting.
    void Add(Drawable& drawable);

    // The world. `tint` multiplies the colours and never splits a batch.

    void AddMesh(const Shared<Mesh>& mesh, const Mat4& toWorld, const Material& material, Color tint = kWhite);
    /// One matrix for each of the mesh's limbs.
    void AddSkinnedMesh(const Mesh& mesh, std::span<const Mat4> limbsToWorld, const Material& material,
                        Color tint = kWhite);
    /// In world space. A `texture` takes the place of the material's.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                      const Material& material, const Shared<Texture>& texture = nullptr);
    /// The same with four vertices, in order around it, for each quad.
    void AddQuads(std::span<const Vertex> vertices, const Material& material, const Shared<Texture>& texture = nullptr);
    /// A line through points in the world, a few pixels wide at any distance.
    void AddLine(std::span<const Vec3> points, Color color, float pixelWidth = 2);

    // Widgets. They ignore depth and light.

    /// Three vertices for each triangle. No texture is plain white; no material is "UI/Default". A coverage texture
    /// is white with that opacity.
    void AddUi(std::span<const UiVertex> triangles, const Mat4& toWorld, const Shared<Texture>& texture,
               const Material* material = nullptr, Color tint = kWhite);
    /// Draws a drawable (a particle system among widgets) at this point in the order, inside the present clip and mask.
    /// It should answer false to `DrawsIn`, or it is drawn twice.
    void Embed(Drawable& drawable);
    /// Until `PopClip`, draws only inside the screen box around this rectangle. Clips nest.
    void PushClip(const Rect& rect, const Mat4& toWorld);
    void PopClip();
    /// Until `PopMask`, draws only where these triangles are at least half opaque. They do not show. Masks nest.
    void PushMask(std::span<const UiVertex> triangles, const Mat4& toWorld, const Shared<Texture>& texture);
    void PopMask();

    /// Sorts and batches what was added into `pass`.
    void Finish(Pass& pass);

private:
    struct Work;
    std::unique_ptr<Work> work;
};

}  // namespace engine
