#pragma once

#include "foundation/prelude.h"

namespace game {

/// Drives the hero's car or a boss car.
class CarDataProcessing : public Component {  // UNBUILT
public:
    void AddSpeedAdd(float amount) { speedAdd += amount; }

    float speed = 0;
    float speedAdd = 0;  ///< A boost, which fades by itself.
};

}  // namespace game
