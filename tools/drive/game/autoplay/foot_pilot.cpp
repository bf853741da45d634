#include "drive/game/autoplay/foot_pilot.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/player_entity.h"
#include "drive/game/autoplay/sight.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "level/control/game_manager.h"
#include "level/data/level_prop.h"
#include "level/drops/prop_treasure_box.h"
#include "level/guide/guide_manager.h"

namespace game::drive {

namespace {

constexpr float kShotHeight = 4;
constexpr float kHeroRadius = 2;
constexpr float kEnemyRadius = 3;
constexpr float kRangeMargin = 3;
constexpr float kClosestRange = 8;
constexpr float kPatienceSeconds = 3;  ///< Of shooting without a hit, after which it starts to close in.
constexpr float kClosingIn = 3;        ///< Units of range for each further second.
constexpr float kArrival = 3;
constexpr float kChestSeconds = 15;  ///< After which a chest is not worth it.

// It tries each way for a stride, and scores where that leaves it at each step of the look-ahead.
constexpr int kWays = 16;
constexpr int kSteps = 8;
constexpr float kStepSeconds = 0.1f;
constexpr float kStrideSeconds = 0.6f;
constexpr float kDetourCost = 1;
constexpr float kTurnCost = 0.3f;
constexpr float kWarningWeight = 0.6f;

float FreeDistance(Vec3 from, Vec3 way, float most) {
    for (const RaycastHit& hit : Physics::RaycastAll({WithY(from, kShotHeight), way}, most)) {
        if (hit.Object()->Tag() == "Obstacle") return hit.distance;
    }
    return most;
}

bool HasClearShot(Vec3 from, Vec3 to) {
    const Vec3 way = Normalized(WithY(to - from, 0));
    const float distance = Length(WithY(to - from, 0));
    return std::ranges::all_of(std::array{0.f, -1.f, 1.f}, [&](float side) {
        return FreeDistance(from + Cross(kUp, way) * side, way, distance) >= distance;
    });
}

Vec3 WayTo(Vec3 from, Vec3 to) {
    for (const Vec3& corner : Navigation::CalculatePath(from, to).corners) {
        // The first corners may lie beside it: a standing hero is cut out of the mesh.
        if (Length(WithY(corner - from, 0)) > kArrival) return Normalized(WithY(corner - from, 0));
    }
    return Normalized(WithY(to - from, 0));
}

float Danger(const std::vector<Hazard>& hazards, Vec3 hero, Vec3 way, float speed) {
    const float stride = speed * kStrideSeconds;
    const float room = way == Vec3() ? 0 : std::max(FreeDistance(hero, way, stride + kHeroRadius) - kHeroRadius, 0.f);
    float danger = 0;
    for (int step = 1; step <= kSteps; ++step) {
        const float seconds = step * kStepSeconds;
        const Vec3 place = hero + way * std::min(speed * seconds, room);
        for (const Hazard& hazard : hazards) {
            const float depth = hazard.Depth(place, seconds) + kHeroRadius;
            if (depth > 0) danger += (1 + depth / 2) * (hazard.hurtsNow ? 1 : kWarningWeight * step / kSteps);
        }
    }
    return danger;
}

/// The inverse of `Tools::CalculaAngle`, for which up is along the street.
Vec2 StickFor(Vec3 way) {
    if (way == Vec3()) return {};
    const float quarters = SignedAngle(kRight, way, kUp) / 90;
    const auto other = [](float axis) { return std::sqrt(std::max(1 - axis * axis, 0.f)); };
    if (std::abs(quarters) <= 1) return {quarters, other(quarters)};
    const float y = 1 - std::abs(quarters);
    return {Sign(quarters) * other(y), y};
}

}  // namespace

Vec2 FootPilot::Steer(float seconds) {
    const Ref<PlayerEntity> player = GameManager::Instance()->playerEntity;
    const Vec3 hero = player->Object()->Position();
    CountFruitlessTime(seconds);
    const Vec3 wanted = WantedWay(hero);

    std::vector<Hazard> hazards = watch.Look(seconds);
    const auto danger = [&](Vec3 way) { return Danger(hazards, hero, way, player->playerInfo->MoveSpeed()); };
    Vec3 best = wanted;
    float least = danger(wanted);
    for (int i = 0; i <= kWays && least > kDetourCost; ++i) {
        const Vec3 way = i == kWays ? Vec3() : Euler(0, 360.f * i / kWays, 0) * kForward;
        const float cost = danger(way) + kDetourCost + kTurnCost * (Distance(way, wanted) + Distance(way, heading));
        if (cost < least) std::tie(best, least) = std::pair(way, cost);
    }
    heading = best;
    return StickFor(best);
}

void FootPilot::CountFruitlessTime(float seconds) {
    const bool isFighting = !LivingEnemies().empty();
    const bool hasHit = std::exchange(enemyHealth, EnemyHealth()) != enemyHealth;
    fruitlessSeconds = hasHit || !isFighting ? 0 : fruitlessSeconds + seconds;
    errandSeconds = isFighting ? 0 : errandSeconds + seconds;
}

Vec3 FootPilot::WantedWay(Vec3 hero) {
    const auto enemies = LivingEnemies();
    if (!enemies.empty()) {
        const auto distance = [hero](const auto& enemy) { return Distance(hero, enemy->Object()->Position()); };
        return WayToFight(hero, std::ranges::min(enemies, {}, distance)->Object()->Position());
    }
    const std::optional<Vec3> errand = Errand();
    return errand && Length(WithY(*errand - hero, 0)) > kArrival ? WayTo(hero, *errand) : Vec3();
}

Vec3 FootPilot::WayToFight(Vec3 hero, Vec3 enemy) const {
    const float reach = GameManager::Instance()->playerEntity->playerInfo->atkRange - kRangeMargin;
    const float range = reach - kClosingIn * std::max(fruitlessSeconds - kPatienceSeconds, 0.f);
    const float distance = Distance(hero, enemy);
    const bool canShoot = distance < kClosestRange + kEnemyRadius || (distance < range && HasClearShot(hero, enemy));
    return canShoot ? Vec3() : WayTo(hero, enemy);
}

std::optional<Vec3> FootPilot::Errand() const {
    const Ref<SceneObject> arrow = GuideManager::Instance().FX_ui_yindao_tishi();
    if (arrow && arrow->IsActive()) return arrow->Position();

    const Shared<LevelProp> target = GameManager::Instance()->findTarget;
    if (!target) return std::nullopt;
    const auto chest = errandSeconds < kChestSeconds ? Scenes::FindComponent<PropTreasureBox>() : nullptr;
    return chest && !chest->isOpen ? chest->Object()->Position() : target->InitPos;
}

}  // namespace game::drive
