/*
 * Picks the pilot by game mode: on foot in `RoleMode`, in a car otherwise. `GameManager` must
 * already exist.
 */
#include "drive/game/autoplay/pilot.h"

#include "drive/game/autoplay/car_pilot.h"
#include "drive/game/autoplay/foot_pilot.h"
#include "level/control/game_manager.h"

namespace game::drive {

std::unique_ptr<Pilot> MakePilot() {
    if (GameManager::Instance()->gameMode == GameMode::RoleMode) return std::make_unique<FootPilot>();
    return std::make_unique<CarPilot>();
}

}  // namespace game::drive
