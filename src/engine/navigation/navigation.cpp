/*
 * Answers questions by snapping points to the mesh with Nearest, routing between the snapped
 * spots, and putting the resulting points on the floor with OnFloor.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/internal/nav_world.h"

namespace engine::Navigation {

using namespace navigation;

namespace {

constexpr float kPathEndReach = 3;
constexpr float kWidestSample = 200;

}  // namespace

std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance) {
    const float reach = Clamp(maxDistance, 0, kWidestSample);
    const std::optional<Spot> spot = NavWorld::Get().mesh.Nearest(point, {reach, reach + kClimb, reach});
    if (!spot) return std::nullopt;
    const Vec3 nearest = NavMesh::OnFloor(spot->point);
    // The search reaches further up and down than maxDistance, and OnFloor may shift the point, so
    // the final distance decides. A negative maxDistance searches with reach 0 and always fails
    // here.
    return Distance(nearest, point) <= maxDistance ? std::optional(nearest) : std::nullopt;
}

NavPath CalculatePath(Vec3 from, Vec3 to) {
    NavMesh& mesh = NavWorld::Get().mesh;
    const std::optional<Spot> start = mesh.Nearest(from, Vec3(kPathEndReach));
    const std::optional<Spot> end = mesh.Nearest(to, Vec3(kPathEndReach));
    const std::optional<Route> route = start && end ? mesh.FindRoute(*start, *end) : std::nullopt;
    if (!route) return {};

    NavPath path{{}, route->complete};
    for (const Spot& corner : mesh.Straightened(mesh.Corners(*route))) {
        path.corners.push_back(NavMesh::OnFloor(corner.point));
    }
    return path;
}

}  // namespace engine::Navigation
