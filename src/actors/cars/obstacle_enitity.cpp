/*
 * Drives one object on a runway by the type in its `obstacleInfo`: whatever enters its trigger
 * shatters it, may get a buff from it, or, if it is the player, takes energy from it. `Init` has
 * to supply that info before a trigger arrives, because the switch rests on it. A shattered or
 * collected object switches itself off, while one that gives buffs stays on and can give again.
 */
#include "actors/cars/obstacle_enitity.h"

#include "combat/buffs/buff_able.h"
#include "combat/effects/effect_manager.h"
#include "combat/entity/base_entity.h"
#include "engine/physics/collider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/util/tools.h"
#include "level/data/level_data_manager.h"

namespace game {

REGISTER_COMPONENT(ObstacleEnitity);

namespace {

constexpr const char* kShatterEffect = "FX_muxiang_posui";
constexpr float kShatterSeconds = 1;
constexpr float kNitrogenEnergy = 20;
constexpr const char* kAnyTag = "All";

}  // namespace

void ObstacleEnitity::Init(GameObstacleInfo::ObstacleInfo info) {
    // Clears what `Collide` set, so that an object that is used again starts unbroken.
    isCollide = false;
    obstacleInfo = std::move(info);
}

void ObstacleEnitity::OnTriggerEnter(Collider& other) {
    switch (obstacleInfo.obstacleType) {
        case GameObstacleInfo::ObstacleType::Obstacle: return Collide();
        case GameObstacleInfo::ObstacleType::AddSpeed: return GiveBuff(other);
        case GameObstacleInfo::ObstacleType::Nitrogen:
            if (other.Tag() == tag::kPlayer) GiveNitrogen();
    }
}

void ObstacleEnitity::Collide() {
    isCollide = true;
    EffectManager::PlayEffect(kShatterEffect, Object()->Position(), kShatterSeconds);
    AudioManager::Instance().PlaySounds(sound::kCrateBreak);
    Object()->SetActive(false);
}

void ObstacleEnitity::GiveBuff(const Collider& taker) const {
    const std::string& wanted = obstacleInfo.buffToTarget;
    // The tag "All" takes every collider, and any other value must equal the collider's tag
    // exactly. Without buffs nothing is given, and of several only the first is.
    if (obstacleInfo.buffs.empty() || (wanted != kAnyTag && wanted != taker.Tag())) return;
    const auto entity = Tools::FindEntityComp<BaseEntity>(taker.Object());
    if (entity && entity->buffAble) entity->buffAble->AddBuff(obstacleInfo.buffs.front());
}

void ObstacleEnitity::GiveNitrogen() {
    Object()->SetActive(false);
    AudioManager::Instance().PlaySounds(sound::kPickup);
    LevelEphemeralData& level = *LevelDataManager::Instance().levelEphemeral;
    // Adds to what is already there: at 30, the level is asked to hold 50.
    level.SetAssaultEnergy(level.AssaultEnergy() + kNitrogenEnergy);
}

}  // namespace game
