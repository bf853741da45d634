#pragma once

#include "actors/cars/car_data_processing.h"
#include "combat/entity/base_info.h"

namespace game {

/// The attributes of a traffic car.
class CarInfo : public BaseInfo {
public:
    void Describe(Fields& fields) override;

    float CurrentSpeed() const { return currentSpeed; }
    /// Clamps it to the range from 0 to `maxSpeed`.
    void SetCurrentSpeed(float value);
    bool DrivesItself() const { return isMaster && isAiMove; }

    Event<CarInfo&> moveSpeedChange;  ///< After every write of the speed.
    bool isMaster = true;             ///< It may drive on its own.
    bool isAiMove = false;            ///< It drives its loop.
    float triggerRange = 0;           ///< Within this it offers the hero its button.
    Vec3 massOfCenter{};
    float maxSteer = 2;
    float maxSpeed = 2.5f;  ///< In steps of 35 units a second.
    std::vector<AxleInfo> axleInfos;

private:
    float currentSpeed = 0;
};

}  // namespace game
