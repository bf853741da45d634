/*
 * Measures convex volumes in world space: the gap between two, the moment one touches another on
 * its way, and the triangles of a surface. The sweep asks for the gap again and again, moving the
 * volume forward by what each answer allows. Triangulation stands apart and works on the corners
 * of the shape. Nothing is kept from one call to the next.
 */
#include "engine/physics/internal/geometry.h"

#include <BulletCollision/CollisionShapes/btPolyhedralConvexShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <LinearMath/btConvexHullComputer.h>

namespace engine::physics {
namespace {

constexpr double kSweepTolerance = 1e-4;
constexpr double kGrazing = 1e-4;  ///< A motion that closes in by less than this share of its length runs parallel.
constexpr int kMaxSweepSteps = 24;

std::vector<btVector3> CornersOf(const btConvexShape& shape) {
    std::vector<btVector3> corners;
    if (shape.isPolyhedral()) {
        const auto& polyhedron = static_cast<const btPolyhedralConvexShape&>(shape);
        for (int i = 0; i < polyhedron.getNumVertices(); ++i) polyhedron.getVertex(i, corners.emplace_back());
    } else {
        // Round shapes have no corners to list, so a hull through sampled points of their surface
        // stands in.
        btShapeHull hull(&shape);
        hull.buildHull(0);
        corners.assign(hull.getVertexPointer(), hull.getVertexPointer() + hull.numVertices());
    }
    return corners;
}

}  // namespace

Bounds Volume::WorldBounds() const {
    btVector3 min, max;
    shape->getAabb(placement, min, max);
    return {FromBullet(min), FromBullet(max)};
}

Gap GapBetween(const Volume& volume, const Volume& other) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = volume.placement;
    input.m_transformB = other.placement;
    btPointCollector result;
    btGjkPairDetector(volume.shape, other.shape, &simplex, &penetration).getClosestPoints(input, result, nullptr);
    if (result.m_hasResult) return {result.m_distance, result.m_normalOnBInWorld, result.m_pointInWorld};

    // Bullet has no answer where the cores of the two coincide, and there any way out is as good as another.
    return {-(volume.shape->getMargin() + other.shape->getMargin()), {1, 0, 0}, volume.placement.getOrigin()};
}

std::optional<Impact> Sweep(Volume volume, const btVector3& motion, const Volume& other, double skin) {
    const btVector3 start = volume.placement.getOrigin();
    const double leastApproach = kGrazing * motion.length();
    double fraction = 0;
    // Both are convex, so advancing to the plane between them can never overshoot.
    for (int step = 1;; ++step) {
        const Gap gap = GapBetween(volume, other);
        // How far the whole motion closes in along the normal. It is zero or less for a volume
        // that rests or leaves, even out of an overlap, and past this test it is a positive
        // divisor.
        const double approach = -gap.normal.dot(motion);
        if (approach <= leastApproach) return std::nullopt;
        // A volume that starts this near and closes in gets a fraction of 0. When the steps run
        // out, the place reached so far counts as the impact, which errs on the early side.
        if (gap.distance <= skin + kSweepTolerance || step == kMaxSweepSteps) return Impact{fraction, gap};
        // With a skin of 0.1, a gap of 2.1 and a head-on motion of 4, this adds 2 / 4 = 0.5, and
        // the next gap is the skin itself.
        fraction += (gap.distance - skin) / approach;
        if (fraction > 1) return std::nullopt;
        volume.placement.setOrigin(start + motion * fraction);
    }
}

std::vector<Vec3> Triangulate(const Volume& volume) {
    const std::vector<btVector3> corners = CornersOf(*volume.shape);
    if (corners.empty()) return {};
    btConvexHullComputer hull;
    // The stride steps over the fourth, unused number of each `btVector3`.
    hull.compute(corners.front().m_floats, sizeof(btVector3), static_cast<int>(corners.size()), 0, 0);

    // The hull's own vertices are rounded to a grid.
    const auto corner = [&](int vertex) {
        return FromBullet(volume.placement * corners.at(static_cast<std::size_t>(hull.original_vertex_index[vertex])));
    };
    std::vector<Vec3> triangles;
    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = hull.edges[hull.faces[face]];
        const int pivot = first.getSourceVertex();
        // Cuts the face into a fan around its first corner. A face 0-1-2-3 gives 0-1-2 and 0-2-3,
        // and the edge back to 0 ends the loop.
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != pivot;
             edge = edge->getNextEdgeOfFace()) {
            triangles.insert(triangles.end(),
                             {corner(pivot), corner(edge->getSourceVertex()), corner(edge->getTargetVertex())});
        }
    }
    return triangles;
}

}  // namespace engine::physics
