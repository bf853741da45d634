/*
 * Ties a car's tuning to its field names; the effects form an ordered list because the driving
 * code finds each one by its place, not its label.
 */
#include "actors/cars/car_config.h"

namespace game {

REGISTER_ASSET(CarConfig);

void CarConfig::carEffect::Describe(Fields& fields) {
    fields("tips", tips);
    fields("isPlay", isPlay);
    fields("effectInfo", effectInfo);
}

void CarConfig::Describe(Fields& fields) {
    fields("maxSpeed", maxSpeed);
    fields("miniSpeed", miniSpeed);
    fields("acceleratedTime", acceleratedTime);
    fields("brakingLength", brakingLength);
    fields("torque", torque);
    fields("straighten", straighten);
    fields("carEffects", carEffects);
}

}  // namespace game
