#pragma once

#include <memory>

#include "foundation/prelude.h"

namespace game::drive {

/// Plays one level with the joystick. Each way of getting about has its own kind: see `MakePilot`.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// How to hold the joystick until the next call, which comes `seconds` later; zero lets go.
    virtual Vec2 Steer(float seconds) = 0;
    /// A number that changes while the pilot gets somewhere by other means than fighting and finishing tasks.
    virtual int Milestone() const { return 0; }
};

/// The pilot for the level's present mode.
std::unique_ptr<Pilot> MakePilot();

}  // namespace game::drive
