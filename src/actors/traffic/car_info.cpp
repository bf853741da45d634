/*
 * Holds a traffic car's settings and passes on each change of its speed.
 */
#include "actors/traffic/car_info.h"

namespace game {

REGISTER_COMPONENT(CarInfo);

void CarInfo::Describe(Fields& fields) {
    BaseInfo::Describe(fields);
    fields("isMaster", isMaster);
    fields("isAiMove", isAiMove);
    fields("triggerRange", triggerRange);
    fields("massOfCenter", massOfCenter);
    fields("maxSteer", maxSteer);
    fields("maxSpeed", maxSpeed);
    fields("currentSpeed", currentSpeed);
    fields("axleInfos", axleInfos);
}

void CarInfo::SetCurrentSpeed(float value) {
    // Clamped before listeners are told, so they read the stored value: with maxSpeed 2.5, 4
    // becomes 2.5 and -1 becomes 0.
    currentSpeed = Clamp(value, 0, maxSpeed);
    moveSpeedChange(*this);
}

}  // namespace game
