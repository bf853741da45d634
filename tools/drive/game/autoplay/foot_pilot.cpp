/*
 * Steers the hero on foot in two stages: it settles on the way it would like to go, then swaps
 * that for another if hazards make it too costly. `Steer` updates the timers, takes a direction
 * towards a firing place or an errand from `WantedWay`, and lets `Unstuck` override it. `Danger`
 * scores that way and, if need be, sixteen compass ways and standing still, against what `watch`
 * reports. The choice is kept in `heading`, which the next call reads to count standing time and
 * to discourage turning, so the timers must be updated before a new way is chosen.
 */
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
constexpr float kShotWidth = 2.2f;
constexpr float kRangeMargin = 3;
constexpr float kPointBlank = 4;  ///< No wall fits between two who stand this close.
constexpr std::array kPostRanges{24.f, 16.f, 9.f};
constexpr float kPatienceSeconds = 3;  ///< Of shooting from one place without a hit.
constexpr float kAnotherPlace = 8;
constexpr float kArrival = 3;
constexpr float kStuckSeconds = 1.5f;
constexpr float kChestSeconds = 15;  ///< After which a chest is not worth it.

// It tries each way for a stride, and scores where that leaves it at each step of the look-ahead.
constexpr int kWays = 16;
// Eight steps of 0.1 s look further ahead than the 0.6 s stride, so the last two score the hero
// standing where the stride ended.
constexpr int kSteps = 8;
constexpr float kStepSeconds = 0.1f;
constexpr float kStrideSeconds = 0.6f;
constexpr float kDetourCost = 1;
constexpr float kBoldness = 0.7f;  ///< Adds to that for each second without a hit.
constexpr float kTurnCost = 0.3f;
constexpr float kWarningWeight = 0.6f;

bool IsWall(const SceneObject& object) { return object.Tag() == "Obstacle"; }

float FreeDistance(Vec3 from, Vec3 way, float most) {
    for (const RaycastHit& hit : Physics::RaycastAll({WithY(from, kShotHeight), way}, most)) {
        if (IsWall(*hit.Object())) return hit.distance;
    }
    return most;
}

bool HasClearShot(Vec3 from, Vec3 to) {
    const float range = GameManager::Instance()->playerEntity->playerInfo->atkRange - kRangeMargin;
    if (Distance(from, to) > range) return false;
    if (Distance(from, to) < kPointBlank) return true;
    // A shot leaves ahead of the hero and lands short of the enemy's middle.
    const Vec3 start = WithY(MoveTowards(from, to, kHeroRadius), kShotHeight);
    // With the two 10 apart, the capsule runs from 2 to 5.8 and its round end reaches 8, so a wall
    // behind the enemy does not count.
    const Vec3 end = WithY(MoveTowards(to, from, kHeroRadius + kShotWidth), kShotHeight);
    return std::ranges::none_of(Physics::OverlapCapsule(start, end, kShotWidth),
                                [](const Ref<Collider>& other) { return IsWall(*other->Object()); });
}

Vec3 Compass(int way) { return Euler(0, 360.f * way / kWays, 0) * kForward; }

/// The place nearest to the hero, but at least `away` from it, with a clear shot at the enemy.
std::optional<Vec3> FindPost(Vec3 hero, Vec3 enemy, float away) {
    std::vector<Vec3> places;
    for (const float range : kPostRanges) {
        for (int way = 0; way < kWays; ++way) places.push_back(enemy + Compass(way) * range);
    }
    // The 48 places are tried nearest first; the path search comes last, for a place that has
    // passed the other tests.
    std::ranges::stable_sort(places, {}, [hero](Vec3 place) { return Distance(hero, place); });
    for (const Vec3& place : places) {
        if (Distance(hero, place) < away || !HasClearShot(place, enemy)) continue;
        if (Navigation::SamplePosition(place, 1) && Navigation::CalculatePath(hero, place).complete) return place;
    }
    return std::nullopt;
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
    // Walking ends after a full stride or one hero radius before a wall, whichever comes first.
    const float room = way == Vec3() ? 0 : std::max(FreeDistance(hero, way, stride + kHeroRadius) - kHeroRadius, 0.f);
    float danger = 0;
    for (int step = 1; step <= kSteps; ++step) {
        const float seconds = step * kStepSeconds;
        const Vec3 place = hero + way * std::min(speed * seconds, room);
        for (const Hazard& hazard : hazards) {
            const float depth = hazard.Depth(place, seconds) + kHeroRadius;
            // With the hero's centre on the edge of a live hazard, `depth` is 2 and the step adds
            // 2. A warning there adds 0.15 at the first step and 1.2 at the eighth, so crossing it
            // early is cheap.
            if (depth > 0) danger += (1 + depth / 2) * (hazard.hurtsNow ? 1 : kWarningWeight * step / kSteps);
        }
    }
    return danger;
}

/// The inverse of `Tools::CalculaAngle`, for which up is along the street.
Vec2 StickFor(Vec3 way) {
    if (way == Vec3()) return {};
    // Straight along `kRight` gives (0, 1), 45 degrees gives (0.5, 0.87) and 180 degrees gives (0,
    // -1); the second axis always brings the stick to full length.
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
    const Vec3 wanted = Unstuck(WantedWay(hero), hero, seconds);

    std::vector<Hazard> hazards = watch.Look(seconds);
    const auto danger = [&](Vec3 way) { return Danger(hazards, hero, way, player->playerInfo->MoveSpeed()); };
    // Three fruitless seconds raise this from 1 to 3.1, so the hero accepts more danger rather
    // than leave its way.
    const float detour = kDetourCost + kBoldness * fruitlessSeconds;
    Vec3 best = wanted;
    float least = danger(wanted);
    // No alternative can cost less than `detour`, so the search ends once the best is down to
    // that. The round after the last compass way tries standing still.
    for (int i = 0; i <= kWays && least > detour; ++i) {
        const Vec3 way = i == kWays ? Vec3() : Compass(i);
        // The compass ways are unit vectors, so one opposite to both the wanted and the last way
        // adds 0.3 * 4 = 1.2.
        const float cost = danger(way) + detour + kTurnCost * (Distance(way, wanted) + Distance(way, heading));
        if (cost < least) std::tie(best, least) = std::pair(way, cost);
    }
    heading = best;
    return StickFor(best);
}

void FootPilot::CountFruitlessTime(float seconds) {
    const bool isFighting = !LivingEnemies().empty();
    const bool hasHit = std::exchange(enemyHealth, EnemyHealth()) != enemyHealth;
    fruitlessSeconds = hasHit || !isFighting ? 0 : fruitlessSeconds + seconds;
    // `heading` is still the previous call's choice here, so only time spent standing is added.
    missingSeconds = fruitlessSeconds == 0 ? 0 : missingSeconds + (heading == Vec3() ? seconds : 0);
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

// Wanting to move but staying within 2 units of `lastFreePlace` for over 1.5 s counts as stuck. A
// random way then takes over for up to 0.6 s, though `Steer` may still reject it as dangerous.
Vec3 FootPilot::Unstuck(Vec3 way, Vec3 hero, float seconds) {
    if (way == Vec3() || Distance(hero, lastFreePlace) > kHeroRadius)
        std::tie(lastFreePlace, stuckSeconds) = std::pair(hero, 0.f);
    stuckSeconds += seconds;
    if (stuckSeconds > kStuckSeconds) {
        stuckSeconds = 0;
        escape = Compass(dice.Range(0, kWays));
        escapeSeconds = kStrideSeconds;
    }
    escapeSeconds -= seconds;
    return escapeSeconds > 0 ? escape : way;
}

Vec3 FootPilot::WayToFight(Vec3 hero, Vec3 enemy) {
    if (post && (Distance(hero, *post) < kArrival / 2 || !HasClearShot(*post, enemy))) post.reset();
    if (missingSeconds > kPatienceSeconds) {
        missingSeconds = 0;
        post = FindPost(hero, enemy, kAnotherPlace);
        shunned = hero;
    }
    const bool isShunned = fruitlessSeconds > 0 && shunned && Distance(hero, *shunned) < kAnotherPlace / 2;
    // A clear shot normally ends the walk, but not within 4 units of the shunned place while there
    // is a post to go to: the hero would stop again where it has just given up. Without a post it
    // stays.
    if (!(post && isShunned) && HasClearShot(hero, enemy)) {
        post.reset();
        return {};
    }
    if (!post) post = FindPost(hero, enemy, kArrival);
    return WayTo(hero, post.value_or(enemy));
}

// A guide arrow comes first; without one there is an errand only while `findTarget` is set. An
// unopened chest then goes before the target, until 15 s after the fight.
std::optional<Vec3> FootPilot::Errand() const {
    const Ref<SceneObject> arrow = GuideManager::Instance().FX_ui_yindao_tishi();
    if (arrow && arrow->IsActive()) return arrow->Position();

    const Shared<LevelProp> target = GameManager::Instance()->findTarget;
    if (!target) return std::nullopt;
    const auto chest = errandSeconds < kChestSeconds ? Scenes::FindComponent<PropTreasureBox>() : nullptr;
    return chest && !chest->isOpen ? chest->Object()->Position() : target->InitPos;
}

}  // namespace game::drive
