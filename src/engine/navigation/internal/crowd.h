#pragma once

#include <recastnavigation/DetourCrowd.h>

#include "engine/navigation/internal/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

namespace engine::navigation {

/// Steers the agents that have a destination. Routes come from the `NavMesh`, at once and with every tile they need;
/// Detour's crowd follows them and keeps the agents apart.
class Crowd {
public:
    explicit Crowd(NavMesh& mesh);

    /// Takes the agent in, or gives it a route to its new destination.
    void Send(NavMeshAgent& agent);
    void Remove(NavMeshAgent& agent);
    void Step(float seconds);

private:
    static constexpr int kNoSlot = -1;

    /// An agent of the crowd and its slot.
    struct Member {
        Ref<NavMeshAgent> agent;
        int slot = kNoSlot;  ///< In Detour's crowd, while it has a route and is not stopped.
        Vec3 lastPlace;      ///< Where its object was left; anywhere else, the game has moved it.
    };

    void Plan(Member& member);
    void Unseat(Member& member);
    bool IsOnCourse(const Member& member);
    void Measure(const Member& member);
    void Steer(const Member& member, float seconds);
    void MoveObject(Member& member, float seconds);

    NavMesh& mesh;
    dtCrowd crowd;
    std::vector<Member> members;
};

}  // namespace engine::navigation
