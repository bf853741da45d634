#pragma once

#include <optional>

#include "engine/physics/collider.h"

namespace engine {

namespace navigation {
class Crowd;
}

/// Walks its object over the navigation mesh at each physics step, facing the way it goes and passing other agents.
/// It leaves the object alone while it is stopped or has no destination. Disabling it forgets the destination.
class NavMeshAgent : public Component, public Mobile {
public:
    void Describe(Fields& fields) override;

    /// Sets out for the reachable point nearest to `point`. Returns whether it has a path; if not, it keeps trying.
    /// Does nothing while it is switched off.
    bool SetDestination(Vec3 point);
    void ResetPath();

    /// The length of the way that is left. It is above 0 even on arrival, and infinite while the agent is stopped or
    /// has no path, so "above 0 and below 1" means arrived at any speed.
    float RemainingDistance() const;

    float speed = 7;
    float angularSpeed = 540;  ///< Degrees a second.
    float radius = 1;          ///< The room it takes among other agents.
    bool isStopped = false;    ///< Holds it where it is, and keeps the destination.

private:
    friend class navigation::Crowd;

    void OnDisable() override { ResetPath(); }

    std::optional<Vec3> destination;
    std::optional<float> wayLeft;
};

}  // namespace engine
