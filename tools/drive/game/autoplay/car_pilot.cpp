#include "drive/game/autoplay/car_pilot.h"

#include "actors/cars/car_data_processing.h"
#include "actors/cars/obstacle_enitity.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "combat/buffs/buff_manager.h"
#include "combat/buffs/kinds/car_speed.h"
#include "drive/game/autoplay/sight.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/map/map_runway_load.h"

namespace game::drive {

namespace {

constexpr int kLanes = 3;
constexpr float kLookAhead = 170;
constexpr float kPadReach = 12;  ///< Behind the car's middle, to the pad's.
constexpr float kCarWidth = 9;
constexpr float kInLine = 2.5f;
constexpr float kFullLockAt = 8;  ///< Units beside where it wants to be.

// What a place across the road is worth
constexpr float kBoostWorth = 100;
constexpr float kSkidCost = 30;
constexpr float kEnemyWorth = 20;
constexpr float kHarmCost = 25;

constexpr int kSteps = 24;
constexpr float kStepSeconds = 0.05f;
constexpr float kSidewaysSpeed = 30;

/// Above 0 for a pad that speeds the car up, below for one that slows it.
float Push(const ObstacleEnitity& obstacle) {
    const auto& buffs = obstacle.obstacleInfo.buffs;
    const auto boost = buffs.empty() ? nullptr : BuffManager::GetBuffInfo(buffs.front()).As<BuffInfo_CarBoost>();
    return boost ? boost->value : 0;
}

float Worth(float x, Vec3 hero, bool isRace) {
    float worth = -std::abs(x - hero.x) / kCarWidth;
    for (const Ref<ObstacleEnitity>& obstacle : GameManager::Instance()->mapRunwayLoad->obsObjects) {
        const Vec3 place = obstacle->Object()->Position();
        if (place.z < hero.z - kPadReach || place.z > hero.z + kLookAhead || std::abs(place.x - x) > kInLine * 2)
            continue;
        if (Push(*obstacle) > 0 && isRace) worth += kBoostWorth;
        if (Push(*obstacle) < 0 && isRace) worth -= kSkidCost;
    }
    for (const Ref<BaseBossEntity>& enemy : LivingEnemies()) {
        const float aside = std::abs(enemy->Object()->Position().x - x);
        if (isRace && aside < kCarWidth) worth -= kEnemyWorth;
        if (!isRace && aside < kInLine) worth += kEnemyWorth;
    }
    return worth;
}

/// Whether the way over to `x` leads through any of them.
bool IsHarmful(const std::vector<Hazard>& hazards, float x, Vec3 hero, float speed) {
    for (int step = 1; step <= kSteps; ++step) {
        const float seconds = step * kStepSeconds;
        const Vec3 place{MoveTowards(hero.x, x, kSidewaysSpeed * seconds), hero.y, hero.z + speed * seconds};
        const auto touches = [&](const Hazard& hazard) { return hazard.Depth(place, seconds) > -kCarWidth / 2; };
        if (std::ranges::any_of(hazards, touches)) return true;
    }
    return false;
}

}  // namespace

Vec2 CarPilot::Steer(float seconds) {
    const Ref<PlayerEntity> player = GameManager::Instance()->playerEntity;
    if (!player->carDataProcessing->isMove) return {0, 1};  // The first touch sets it off.

    const Vec3 hero = player->Object()->Position();
    const bool isRace = LevelDataManager::Instance().levelConfig->levelInfo->levelType == LevelType::SpeedCar;
    std::vector<float> places{hero.x};
    for (int lane = 0; lane < kLanes; ++lane) places.push_back(MapRunwayLoad::LaneX(lane));
    for (const Ref<BaseBossEntity>& enemy : LivingEnemies()) places.push_back(enemy->Object()->Position().x);

    const std::vector<Hazard> hazards = watch.Look(seconds);
    const float speed = player->carDataProcessing->GetSpeed();
    const auto score = [&](float x) {
        return Worth(x, hero, isRace) - (IsHarmful(hazards, x, hero, speed) ? kHarmCost : 0);
    };
    const float aside = std::ranges::max(places, {}, score) - hero.x;
    // In a race it keeps hold of the stick, because a shot would delay its steering.
    if (std::abs(aside) < kInLine && !isRace) return {};
    return Normalized(Vec2(Clamp(aside / kFullLockAt, -1, 1), 0.7f));
}

}  // namespace game::drive
