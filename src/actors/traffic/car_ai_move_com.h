#pragma once

#include "foundation/prelude.h"

namespace game {

class CarEntity;

/// Drives a traffic car from waypoint to waypoint.
class CarAIMoveCom : public Component {
public:
    void Describe(Fields& fields) override { fields("aiPath", aiPath); }

    /// Sets off for the first waypoint at full speed.
    void StartMove();
    void StopMove();

    std::vector<Vec3> aiPath;  ///< In the world.
    Action<> arriveDestination;
    int pathIndex = 0;
    bool isStart = false;

private:
    void Awake() override;
    void Update() override;

    void PassWaypoint();

    Ref<CarEntity> carEntity;
};

}  // namespace game
