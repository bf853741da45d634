/*
 * Checks triangle meshes, measures them and sorts large ones without limbs into cells that can be
 * culled separately. It also gathers moved copies of meshes into one geometry, where the matrix
 * helpers keep winding and normals right under mirroring. Indices are checked before the split,
 * which looks up vertices by them.
 */
#include "engine/render/mesh.h"

#include <map>
#include <tuple>

#include "engine/core/error.h"

namespace engine {
namespace {

/// Above this it is cheaper to give a mesh its own draw call than to move its vertices every frame.
constexpr int kMostBatchedTriangles = 2000;
constexpr float kCellSize = 16;
// Compared with the y of a unit normal, so it admits a tilt of about 8 degrees.
constexpr float kStraightDown = -0.99f;

Bounds BoundsOf(std::span<const Vertex> vertices) {
    if (vertices.empty()) return {};
    // Starts from a real vertex, so the box does not reach to the origin for a mesh that lies away
    // from it.
    Bounds bounds{vertices.front().position, vertices.front().position};
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

}  // namespace

Mesh::Mesh(std::vector<Vertex> newVertices, std::vector<std::uint32_t> newIndices, std::vector<Limb> newLimbs)
    : vertices(std::move(newVertices)),
      indices(std::move(newIndices)),
      limbs(std::move(newLimbs)),
      bounds(BoundsOf(vertices)) {
    const auto isStray = [&](std::uint32_t index) { return index >= vertices.size(); };
    if (indices.size() % 3 != 0 || std::ranges::any_of(indices, isStray)) {
        throw Error("a mesh's indices must be whole triangles of its vertices");
    }
    for (Limb& limb : limbs) {
        if (limb.firstVertex + limb.vertexCount > vertices.size()) throw Error("a limb lies beyond its mesh");
        limb.bounds = BoundsOf(std::span(vertices).subspan(limb.firstVertex, limb.vertexCount));
    }
    // Exactly 2000 triangles stay whole; 2001 are split.
    if (limbs.empty() && TriangleCount() > kMostBatchedTriangles) SplitIntoCells();
}

// Reorders the indices so that each cell is one unbroken run. The map sorts by its key, which puts
// all undersides last. Height plays no part, so a cell is a column.
void Mesh::SplitIntoCells() {
    // With the long axis first, the cells in view are mostly one run of indices.
    const bool longInX = bounds.Size().x >= bounds.Size().z;
    std::map<std::tuple<bool, int, int>, std::vector<std::uint32_t>> grid;
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
        const Vec3 a = vertices[triangle[0]].position, b = vertices[triangle[1]].position;
        const Vec3 c = vertices[triangle[2]].position;
        const bool underside = Normalized(Cross(b - a, c - a)).y < kStraightDown;
        // The corners' sum over 48 is the centre in cells of 16. Flooring keeps cells even across
        // zero: a sum of -24 gives -0.5 and cell -1, while 24 gives cell 0.
        const glm::ivec3 place(glm::floor((a + b + c) / (3 * kCellSize)));
        std::vector<std::uint32_t>& cell = grid[{underside, longInX ? place.x : place.z, longInX ? place.z : place.x}];
        cell.insert(cell.end(), triangle, triangle + 3);
    }
    indices.clear();
    for (const auto& [key, cellIndices] : grid) {
        const Vec3 first = vertices[cellIndices.front()].position;
        Cell cell{static_cast<std::uint32_t>(indices.size()),
                  static_cast<std::uint32_t>(cellIndices.size()),
                  {first, first},
                  std::get<bool>(key)};
        // Triangles are filed by centre and may stick out of their column, so the box is measured
        // from the corners.
        for (const std::uint32_t index : cellIndices) cell.bounds.Include(vertices[index].position);
        indices.insert(indices.end(), cellIndices.begin(), cellIndices.end());
        cells.push_back(cell);
    }
}

void Geometry::Append(const Mesh& mesh, const Mat4& matrix) {
    const auto base = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), mesh.Vertices().begin(), mesh.Vertices().end());
    Move(base, vertices.size() - base, matrix);
    AppendIndices(mesh.Indices(), base, Mirrors(matrix));
}

void Geometry::AppendIndices(std::span<const std::uint32_t> added, std::uint32_t base, bool flipped) {
    const size_t first = indices.size();
    indices.insert(indices.end(), added.begin(), added.end());
    for (size_t i = first; i < indices.size(); ++i) indices[i] += base;
    // Swapping the outer corners reverses the winding: with a base of 4, indices 0, 1, 2 become 4,
    // 5, 6 and then 6, 5, 4.
    for (size_t i = first; flipped && i + 2 < indices.size(); i += 3) std::swap(indices[i], indices[i + 2]);
}

void Geometry::Move(size_t firstVertex, size_t count, const Mat4& matrix) {
    const glm::mat3 linear(matrix), turn = NormalMatrix(matrix);
    const Vec3 offset(matrix[3]);
    for (Vertex& vertex : std::span(vertices).subspan(firstVertex, count)) {
        vertex.position = linear * vertex.position + offset;
        vertex.normal = turn * vertex.normal;
    }
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 centre(matrix * Vec4(bounds.Center(), 1));
    const Vec3 half = bounds.Size() * 0.5f;
    // Absolute values add up each axis's furthest reach: half sizes (3, 1, 1) turned 90 degrees
    // about y give (1, 1, 3).
    const Vec3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {centre - reach, centre + reach};
}

// The triple product is the determinant's sign: mirroring one axis gives a negative value,
// mirroring two is a rotation and does not.
bool Mirrors(const Mat4& matrix) { return Dot(Cross(matrix[0], matrix[1]), matrix[2]) < 0; }

glm::mat3 NormalMatrix(const Mat4& matrix) {
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    // Cross products of the axes avoid an inverse, so a flattening matrix causes no division by
    // zero. Mirroring would turn the normals inward, hence the sign. A uniform scale of 2 makes
    // them 4 times as long.
    return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (Mirrors(matrix) ? -1.f : 1.f);
}

}  // namespace engine
