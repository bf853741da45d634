// How pickups reach the hero.

#include "actors/hero/player_entity.h"
#include "combat/effects/effect_manager.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/time/my_time_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "level/drops/prop_pickup.h"

namespace game {

namespace {

// Outlasts the second that a scattered pickup spends rising and leaping, if both start together.
constexpr float kSweepDelay = 1.5f;
constexpr const char* kArrivalEffect = "FX_daoju_shouji_bao";
constexpr float kArrivalEffectHeight = 4;
constexpr float kArrivalEffectSeconds = 1;
constexpr float kHamburgerHealing = 0.25f;  ///< Of the maximum health.
constexpr float kAssaultEnergy = 50;

// What goes into the bag. A kind that is not listed and is no equipment ends as an error in
// SendDropProp, unless it is handled there first.
bool IsLoot(const DropInfo& drop) {
    using enum DropType;
    switch (drop.Name) {
        case ZuanShi:
        case BaoShi:
        case YaoJi1:
        case YaoJi2:
        case YaoJi3:
        case TianFuQiu1:
        case TianFuQiu2:
        case JueXingShi:
        case JueXingShiBao: return true;
        default: return drop.IsEquipment();
    }
}

void ShowArrival(Ref<PlayerEntity> hero) {
    const Vec3 feet = hero->Object()->Position();
    EffectManager::PlayEffect(kArrivalEffect, {feet.x, kArrivalEffectHeight, feet.z}, kArrivalEffectSeconds);
}

void Sweep(const GameManager& level) {
    const Ref<PlayerEntity> hero = level.playerEntity;
    if (!hero) return;
    AudioManager::Instance().PlaySounds(sound::kLootSweep);
    // FlyToPlayer starts the flight; the pickup leaves this list later, in HandIn, so the list
    // stays unchanged during the loop.
    for (const Ref<PropPickup>& pickup : level.dropInfos) {
        if (pickup) pickup->FlyToPlayer();
    }
    // Timed to the end of the flights started above.
    MyTimeManager::AddTimeTask(PropPickup::kFlightSeconds, {hero, [hero] { ShowArrival(hero); }});
}

}  // namespace

void GameManager::SetPropInfo(Ref<PropPickup> propPickup) { dropInfos.push_back(propPickup); }

void GameManager::PropFlyToPlayer() {
    MyTimeManager::AddTimeTask(kSweepDelay, {this, [this] { Sweep(*this); }});
}

// The end of a pickup's way. HandIn calls it once the pickup is back in the pool, after checking
// that the hero exists, which the healing below relies on.
void GameManager::SendDropProp(const Shared<DropInfo>& drop) {
    // Coins and experience only stand for what the level pays when it is cleared.
    if (drop->Name == DropType::Experience || drop->Name == DropType::JinBi) return;
    Log::Info(Format("获得道具：{0}  等级：{1}", EnumName(drop->Name), drop->Grade));

    if (drop->Name == DropType::HanBao) {
        // A hero with a maximum of 200 gets 50.
        playerEntity->AddHp(kHamburgerHealing * playerEntity->playerInfo->MaxHp());
    } else if (drop->Name == DropType::Assault) {
        LevelEphemeralData& state = *LevelDataManager::Instance().levelEphemeral;
        state.SetAssaultEnergy(state.AssaultEnergy() + kAssaultEnergy);
    } else if (IsLoot(*drop)) {
        // The value is 1 per pickup; AddAward itself raises what further JueXingShi are worth, and
        // gives each JueXingShiBao a row of its own.
        GameChapterManager::Instance().getAward->AddAward(drop, 1);
    } else {
        Log::Error(Format("未处理掉落{0}", EnumName(drop->Name)));
    }
}

}  // namespace game
