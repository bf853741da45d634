#pragma once

#include "foundation/time/time_manager.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

/// What the movers of both kinds of pedestrian share: the navigation agent beside them, and the flight from a threat.
class WalkerMoveCom : public Component {
public:
    static constexpr float kRunningSpeed = 17;

    void Describe(Fields& fields) override { fields("moveSpeed", moveSpeed); }

    float MoveSpeed() const { return moveSpeed; }
    /// Sets the agent's too.
    void SetMoveSpeed(float value);

    Vec3 triggerViolence{};   ///< The direction of the threat.
    bool isViolence = false;  ///< It is fleeing.
    Ref<NavMeshAgent> meshAgent;

protected:
    void Awake() override;

    void WakeAgent();
    void RunAway(float distance);
    bool HasArrived() const;

    TimeManager time;

private:
    float moveSpeed = 7;
};

}  // namespace game
