#pragma once

#include "actors/pedestrians/walker_move_com.h"

namespace game {

class PedestrianEntity;

/// Walks a pedestrian along its path, or away from violence. It sets off whenever it is enabled.
class PedestriansMoveCom : public WalkerMoveCom {
public:
    void StopMove();

    bool isIncrement = true;  ///< It walks towards the end of the path.
    int moveIndex = 1;        ///< The point that it walks to.

private:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

    void HeadForPoint();
    void EndFlight();
    void GiveUpFlight();

    Ref<PedestrianEntity> pedestrianEntity;
};

}  // namespace game
