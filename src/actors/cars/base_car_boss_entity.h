#pragma once

#include "actors/enemies/base_boss_entity.h"

namespace game {

class CarDataProcessing;

/// An enemy that is a car.
class BaseCarBossEntity : public BaseBossEntity {  // UNBUILT
public:
    Ref<CarDataProcessing> carMoveAble;
};

}  // namespace game
