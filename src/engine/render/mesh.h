#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/gpu_resource.h"

namespace engine {

/// A corner of a mesh.
struct Vertex {
    Vec3 position{};
    Vec2 uv{};
    Color color = kWhite;
    Vec3 normal{0, 1, 0};
    /// At 1 a lit surface ignores the light, and a see-through unlit one adds to the picture instead of covering it.
    float glow = 0;
};

/// Triangles, clockwise as seen from the front. A mesh does not change; make a new one.
class Mesh : public GpuResource {
public:
    /// A run of vertices that is given in the space of one bone and follows it.
    struct Limb {
        std::string bone;  ///< Empty for the renderer's own object.
        std::uint32_t firstVertex = 0, vertexCount = 0;
        Bounds bounds;
    };
    /// A run of indices that is culled as one.
    struct Cell {
        std::uint32_t firstIndex = 0, indexCount = 0;
        Bounds bounds;
        bool underside = false;  ///< Its triangles face straight down.
    };

    /// Throws if an index is out of range. The limbs' bounds are worked out here.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices, std::vector<Limb> limbs = {});

    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<std::uint32_t>& Indices() const { return indices; }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    const Bounds& LocalBounds() const { return bounds; }
    /// Empty unless the mesh is skinned.
    const std::vector<Limb>& Limbs() const { return limbs; }
    /// Empty unless the mesh is too large to be batched with others.
    const std::vector<Cell>& Cells() const { return cells; }

private:
    void SplitIntoCells();

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Limb> limbs;
    std::vector<Cell> cells;
    Bounds bounds;
};

/// Gathers triangles from several sources.
struct Geometry {
    /// Adds moved copies. A mirroring matrix keeps the fronts in front.
    void Append(const Mesh& mesh, const Mat4& matrix);
    void AppendIndices(std::span<const std::uint32_t> added, std::uint32_t base, bool flipped = false);
    void Move(size_t firstVertex, size_t count, const Mat4& matrix);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }
inline Color ToColor(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

inline Bounds Union(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
/// The box around a moved box.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);
bool Mirrors(const Mat4& matrix);
/// Turns normals as `matrix` turns surfaces; it does not keep their length.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace engine
