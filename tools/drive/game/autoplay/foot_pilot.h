#pragma once

#include <optional>

#include "drive/game/autoplay/hazards.h"
#include "drive/game/autoplay/pilot.h"

namespace game::drive {

/// Plays on foot: gets a clear shot at the nearest enemy and stands still for it, steps out of harm's way, and after
/// the fight walks to the chest and the marker.
class FootPilot : public Pilot {
public:
    Vec2 Steer(float seconds) override;

private:
    /// The way that it would go if nothing threatened it; zero to stand.
    Vec3 WantedWay(Vec3 hero);
    Vec3 WayToFight(Vec3 hero, Vec3 enemy);
    /// That way, or any other for a moment if it has been getting nowhere.
    Vec3 Unstuck(Vec3 way, Vec3 hero, float seconds);
    std::optional<Vec3> Errand() const;
    void CountFruitlessTime(float seconds);

    HazardWatch watch;
    Vec3 heading{};
    std::optional<Vec3> post;     ///< Where it is going, to shoot from there.
    std::optional<Vec3> shunned;  ///< Where it last gave up shooting.
    float enemyHealth = 0;
    float fruitlessSeconds = 0;  ///< Since an enemy last lost health.
    float missingSeconds = 0;    ///< How much of that it has stood and shot.
    float errandSeconds = 0;     ///< Since the last fight.

    RandomGenerator dice;
    Vec3 lastFreePlace{};
    float stuckSeconds = 0;
    Vec3 escape{};
    float escapeSeconds = 0;
};

}  // namespace game::drive
