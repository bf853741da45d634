/*
 * Turns a drop table into results and, if asked, into pickups in the scene. Roll refills Infos
 * from the table's lists plus the hamburgers due; GetDropProp then spawns a pickup for each usable
 * entry, while RollDrops returns the usable entries without spawning. Both pass entries through
 * Prepare, which completes a jewel from its equipment row and turns down blanks and unknown
 * jewels. Each call rolls anew and replaces Infos, so two calls do not describe the same loot.
 */
#include "level/drops/drop_prop.h"

#include "actors/hero/player_entity.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_txt.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/util/method_extend.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_draws.h"
#include "level/drops/prop_manager.h"
#include "level/drops/prop_pickup.h"

namespace game {

namespace {

// The shares of health at or below which the last enemy leaves three hamburgers, and two
constexpr float kDyingHealth = 0.1f;
constexpr float kWoundedHealth = 0.5f;

// Null while there is no level or no hero, so callers must test it.
Ref<PlayerInfo> HeroInfo() {
    const Ref<GameManager> level = GameManager::Instance();
    return level && level->playerEntity ? level->playerEntity->playerInfo : nullptr;
}

draws::Bonuses HeroBonuses() {
    const Ref<PlayerInfo> hero = HeroInfo();
    return hero && hero->HasDropEquipAddP() ? hero->DropEquipAddP() : draws::Bonuses();
}

// At 5% health this gives 3, at 30% it gives 2 and at 80% it gives 1. It gives none without a hero
// or level data, while a boss is still listed, or if the level's row turns hamburgers off.
int HamburgersDue() {
    const Ref<PlayerInfo> hero = HeroInfo();
    const Shared<LevelConfigData> config = LevelDataManager::Instance().levelConfig;
    if (!hero || !config || !config->levelInfo->isDropHamburger) return 0;
    // A hero was found above, so the game manager exists here.
    if (!GameManager::Instance()->allBossList.empty()) return 0;
    const float health = hero->Hp() / hero->MaxHp();
    return health <= kDyingHealth ? 3 : health <= kWoundedHealth ? 2 : 1;
}

/// Gives a jewel the quality and tier of its row. False for an empty entry or an unknown jewel.
bool Prepare(DropInfo& result) {
    if (result.Name != DropType::Jewel) return result.Name != DropType::Default;
    const Shared<EquipTxt> jewel = EquipManager::Instance().GetConfigByIndex(result.strConfigIndex);
    if (!jewel) return false;
    result.Grade = jewel->iQuality;
    result.Jurisdiction = jewel->iJurisdiction;
    return true;
}

}  // namespace

DropProp::DropProp(Ref<SceneObject> _Object, LevelPropDrop _levelPropDrop)
    : _Object(_Object), levelPropDrop(std::move(_levelPropDrop)) {
    if (!levelPropDrop.dropInfos) return;
    for (const Shared<DropInfo>& entry : *levelPropDrop.dropInfos) {
        if (entry->Name == DropType::Jewel && entry->strConfigIndex.empty()) Log::Error("DropProp::宝石需要配置索引:");
    }
}

void DropProp::GetDropProp(float timeFly) {
    Roll();
    for (int i = 0; i < Count(Infos); ++i) {
        if (!Prepare(*Infos.at(i))) continue;
        // Index and count include skipped entries, so the others keep their places in the ring.
        const Ref<PropPickup> pickup = GetObject(Infos.at(i), _Object, i, Count(Infos));
        if (timeFly > 0) pickup->TimingFlyToPlayer(timeFly);
        AudioManager::Instance().PlaySounds(sound::kLootDrop);
    }
}

DropList DropProp::RollDrops() {
    Roll();
    DropList drops = Infos;
    std::erase_if(drops, [](const Shared<DropInfo>& result) { return !Prepare(*result); });
    return drops;
}

void DropProp::Roll() {
    const LevelPropDrop& table = levelPropDrop;
    Infos.clear();
    draws::AddCertain(Infos, table.dropInfos);
    const int count = IsNullOrEmpty(table.dropNumbers) ? 0 : draws::HowMany(table.dropNumbers);
    draws::AddDistinct(Infos, table.dropInfos, count, HeroBonuses());
    draws::AddRepeating(Infos, table.mustDropInfos, table.dropNumber);
    draws::AddRepeating(Infos, table.mustDropInfos1, table.dropNumber1);
    draws::AddRepeating(Infos, table.mustDropInfos2, table.dropNumber2);
    // A new entry for each, because GetObject writes the spawned pickup into its entry.
    for (int left = HamburgersDue(); left > 0; --left) Infos.push_back(MakeShared<DropInfo>(DropType::HanBao));
}

Ref<PropPickup> DropProp::GetObject(const Shared<DropInfo>& _info, Ref<SceneObject> propOwner, int index, int count) {
    const Ref<PropPickup> pickup = PropManager::GetPickup(_info->Name);
    pickup->Object()->SetParent(ObjectPool::Instance().Object());
    // The position must be set before StartMove, whose tweens start from where the pickup is.
    pickup->Object()->SetPosition(propOwner->Position());
    pickup->StartMove(_info, index, count, nullptr, false);
    _info->Object = pickup->Object();
    // Registers it for the sweep, which has to collect it unless a timed flight was asked for,
    // since byProximity is false above.
    if (const Ref<GameManager> level = GameManager::Instance()) level->SetPropInfo(pickup);
    return pickup;
}

}  // namespace game
