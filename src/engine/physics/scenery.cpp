/*
 * Answers questions about unmoving colliders from the physics world: each query takes the proxies
 * within a box and keeps those that count as scenery. The change event is the world's own, and
 * flushing syncs that world.
 */
#include "engine/physics/scenery.h"

#include "engine/physics/internal/physics_world.h"
#include "engine/physics/internal/rays.h"

namespace engine::Scenery {

using namespace physics;

std::vector<std::vector<Vec3>> SurfacesIn(const Bounds& bounds) {
    std::vector<std::vector<Vec3>> surfaces;
    for (const Proxy* proxy : PhysicsWorld::Get().Within(bounds)) {
        if (proxy->IsScenery()) surfaces.push_back(Triangulate(proxy->GetVolume()));
    }
    return surfaces;
}

std::optional<float> FloorHeight(Vec3 point, float reach) {
    const Vec3 above = point + kUp * reach;
    const Vec3 below = point - kUp * reach;
    // With the point at height 5 and a reach of 2, the line runs from 7 down to 3, and hits at 4
    // and 6 give 6. Without a hit the result stays empty.
    std::optional<float> highest;
    for (const Proxy* proxy : PhysicsWorld::Get().Within({below, above})) {
        if (!proxy->IsScenery()) continue;
        if (const auto hit = CastLine(above, below, *proxy))
            highest = std::max(highest.value_or(below.y), hit->point.y);
    }
    return highest;
}

Event<Bounds>& OnChanged() { return PhysicsWorld::Get().onSceneryChanged; }

void FlushChanges() { PhysicsWorld::Get().Sync(); }

}  // namespace engine::Scenery
