#pragma once

#include "drive/game/autoplay/hazards.h"
#include "drive/game/autoplay/pilot.h"

namespace game::drive {

/// Drives a car chase: takes the boosts and keeps off oil and shots, passes a rival in a free lane, and lines up behind
/// a boss to let go of the stick and shoot.
class CarPilot : public Pilot {
public:
    Vec2 Steer(float seconds) override;

private:
    HazardWatch watch;
};

}  // namespace game::drive
