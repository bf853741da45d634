#pragma once

#include "foundation/prelude.h"

namespace game {

/// The level's clock, which counts whole units.
class GameTimeInfo {
public:
    explicit GameTimeInfo(int timeUnit) : timeUnit(timeUnit) {}

    void UpdateTime(float dt) {
        time += dt;
        if (time < static_cast<float>(timeUnit)) return;
        time = 0;
        action(++gameTimeInfo);
    }

    Event<int> action;  ///< With the new count.
    int gameTimeInfo = 0;
    float time = 0;  ///< Seconds into the present unit.
    int timeUnit;    ///< In seconds.
};

}  // namespace game
