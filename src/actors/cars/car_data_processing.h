#pragma once

#include "foundation/prelude.h"

namespace game {

class CarConfig;

/// Drives the hero's car or a boss car.
class CarDataProcessing : public Component {  // UNBUILT
public:
    void AddSpeedAdd(float amount) { speedAdd += amount; }
    void RegistCarInfo(Shared<CarConfig> /*carConfig*/, bool moves) { isMove = moves; }
    void StopMove(bool /*isQuick*/, Action<> callBack) { callBack(); }
    void UpdateDirection(Vec3 /*direction*/) {}
    void StopDirection() {}
    void PlayWheelTrace(float /*seconds*/) {}

    bool isMove = false;
    bool breakMiniSpeed = false;
    float speed = 0;
    float speedAdd = 0;  ///< A boost, which fades by itself.
};

}  // namespace game
