/*
 * Turns a radius, a start angle, a sweep and a segment count into a flat fan mesh and gives it to
 * the object's renderer. On every update the component passes its public fields to its creator,
 * which compares them with those of its last build and returns either the cached mesh or a new
 * one. Changing a field is therefore enough to reshape the fan. The debug drawing reads the mesh
 * back from the renderer, so it shows what was last set there.
 */
#include "actors/guards/sector_progress_bar.h"

#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"

namespace game {

namespace {

constexpr Color kEdgeColor{0.5f, 0.5f, 0.5f};
constexpr Color kSelectedEdgeColor{0, 1, 0};

// Truncation makes the tolerance equal on both sides: at precision 1000, 0.0004 scales to 0.4 and
// counts as equal, while -0.0025 scales to -2.5 and differs.
bool Differs(float a, float b, int precision) { return TruncateToInt((a - b) * static_cast<float>(precision)) != 0; }

}  // namespace

REGISTER_COMPONENT(SectorProgressBar);

Shared<Mesh> SectorProgressBar::SectorMeshCreator::CreateMesh(float newRadius, float newStart, float newAngle,
                                                              int newSegments, int angleDegreePrecision,
                                                              int radiusPrecision) {
    if (!cacheMesh || newSegments != segments || Differs(newStart, startAngleDegree, 1) ||
        Differs(newAngle, angleDegree, angleDegreePrecision) || Differs(newRadius, radius, radiusPrecision)) {
        // Stored on a rebuild and not on a cache hit, so small changes add up against the last
        // build until they pass the tolerance.
        radius = newRadius;
        startAngleDegree = newStart;
        angleDegree = newAngle;
        segments = newSegments;
        cacheMesh = Build();
    }
    return cacheMesh;
}

Shared<Mesh> SectorProgressBar::SectorMeshCreator::Build() const {
    // At least one segment, which also keeps the division below from being by zero.
    const auto count = static_cast<std::uint32_t>(std::max(segments, 1));
    const Vec2 middle{0.5f};
    std::vector<Vertex> vertices{{.uv = middle, .normal = -kForward}};
    for (std::uint32_t i = 0; i <= count; ++i) {
        // Runs from 1 down to 0, so the rim starts at the far edge: a sweep of 100 from 0 in 10
        // segments gives 100, 90 and so on to 0.
        const float share = 1 - static_cast<float>(i) / static_cast<float>(count);
        const float angle = (startAngleDegree + angleDegree * share) * kDegToRad;
        const Vec2 direction{std::cos(angle), std::sin(angle)};
        vertices.push_back({.position = {direction * radius, 0}, .uv = direction * 0.5f + middle, .normal = -kForward});
    }
    std::vector<std::uint32_t> indices;
    // Vertex 0 is the centre, so rim point i has index i + 1. The last triangle ends at count + 1,
    // the last vertex.
    for (std::uint32_t k = 0; k < count; ++k) indices.insert(indices.end(), {0, k + 1, k + 2});
    return MakeShared<Mesh>(std::move(vertices), std::move(indices));
}

void SectorProgressBar::Describe(Fields& fields) {
    fields("radius", radius);
    fields("startAngleDegree", startAngleDegree);
    fields("angleDegree", angleDegree);
    fields("segments", segments);
    fields("angleDegreePrecision", angleDegreePrecision);
    fields("radiusPrecision", radiusPrecision);
}

void SectorProgressBar::Awake() {
    Instance = this;
    meshFilter = GetComponent<MeshRenderer>();
}

void SectorProgressBar::Update() {
    meshFilter->SetMesh(
        creator.CreateMesh(radius, startAngleDegree, angleDegree, segments, angleDegreePrecision, radiusPrecision));
}

void SectorProgressBar::DrawDebugShapes(bool selected) const {
    const Shared<Mesh> mesh = meshFilter->GetMesh();
    if (!mesh) return;
    const auto corner = [&](int triangle, int which) {
        // The remainder closes the triangle: the third edge ends at corner 3, which wraps to
        // corner 0.
        const std::uint32_t vertex = mesh->Indices().at(3 * triangle + which % 3);
        return Object()->TransformPoint(mesh->Vertices().at(vertex).position);
    };
    for (int triangle = 0; triangle < mesh->TriangleCount(); ++triangle) {
        for (int edge = 0; edge < 3; ++edge) {
            DebugLines::Draw(corner(triangle, edge), corner(triangle, edge + 1),
                             selected ? kSelectedEdgeColor : kEdgeColor);
        }
    }
}

}  // namespace game
