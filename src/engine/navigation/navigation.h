#pragma once

#include <optional>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// A way over the navigation mesh, by its corners.
struct NavPath {
    /// Corner 0 is the start. Empty if either end is off the navigation mesh.
    std::vector<Vec3> corners;
    /// Otherwise the destination cannot be reached, and the path ends as near to it as it can.
    bool complete = false;
};

/// Questions about where one can walk. The navigation mesh makes itself from the scenery's colliders, tile by tile as
/// the questions need it, and follows when scenery comes, goes or moves.
namespace Navigation {

/// How far the mesh stays from walls and drops.
inline constexpr float kClearance = 2;

/// The nearest walkable point, if there is one within `maxDistance`.
std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);
/// The ends may lie up to about 3 units off the mesh.
NavPath CalculatePath(Vec3 from, Vec3 to);

}  // namespace Navigation

}  // namespace engine
