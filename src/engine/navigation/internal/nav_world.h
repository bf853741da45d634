#pragma once

#include "engine/navigation/internal/crowd.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/scene/engine.h"

namespace engine::navigation {

/// The navigation mesh with the obstacles and agents on it.
class NavWorld : public System {
public:
    static NavWorld& Get() { return Engine::Get<NavWorld>(); }

    /// Agents move before the physics looks for contacts.
    int Order() const override { return -1; }
    void StepPhysics() override;

    NavMesh mesh;
    Crowd crowd{mesh};
    std::vector<Ref<NavMeshObstacle>> obstacles;  ///< The enabled ones.
};

}  // namespace engine::navigation
