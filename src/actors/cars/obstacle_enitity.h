#pragma once

#include "actors/cars/game_obstacle_info.h"

namespace game {

/// What lies on a runway: a crate that shatters, a pad that gives a buff, or a canister of nitro.
class ObstacleEnitity : public Component {
public:
    void Init(GameObstacleInfo::ObstacleInfo info);
    /// Shatters it.
    virtual void Collide();
    /// It is going back to the pool.
    void Recycle() {}

    void OnTriggerEnter(Collider& other) override;

    GameObstacleInfo::ObstacleInfo obstacleInfo;
    bool isCollide = false;

private:
    void GiveBuff(const Collider& taker) const;
    void GiveNitrogen();
};

}  // namespace game
