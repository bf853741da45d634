/*
 * Gathers the fixed data of one level in a single synchronous pass, then calls the given action
 * before returning. The level asset comes first, because the drop tables are written into it and
 * the scene name is read from it. The map chunk and enemies are picked later, on the first
 * request, and that pick is kept until the reset flag is set again.
 */
#include "level/data/level_config_data.h"

#include "combat/buffs/offers/buff_tables.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config_assets.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_tables.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"

namespace game {

namespace {

Shared<LevelInfo> LoadLevelInfo(const LevelManager& levels) {
    const std::string address = LevelInfo::AddressOf(levels.chapter, levels.level, levels.difficulty);
    Shared<LevelInfo> info = ResMgr::LoadAsset<LevelInfo>(address);
    if (!info) throw Error("There is no level " + address);
    return info;
}

// GetPropDropInfo uses the difficulty's number as an index into this list, so the order here must
// follow the enum.
std::vector<LevelPropDrop> KillDropsOf(int chapter, int level) {
    using enum LevelDifficulty;
    return {FindEnemyDrops(chapter, level, Normal), FindEnemyDrops(chapter, level, Difficult),
            FindEnemyDrops(chapter, level, Nightmare)};
}

Shared<GetBuffInfo> BuffOfferOf(int chapter, int level) {
    // Chapter 2, level 5 looks up "GetBuff_2_5".
    const std::string key = Format("GetBuff_{0}_{1}", chapter, level);
    return ContentManager::FindContent(key, ContentManager::Instance().dicGetBuffConf)->buffInfos;
}

}  // namespace

void LevelConfigData::LoadData(const Action<>& action) {
    const LevelManager& levels = LevelManager::Instance();
    levelInfo = LoadLevelInfo(levels);
    // Replaces whatever list the asset held. It must precede GetPropDropInfo below, which reads
    // it.
    levelInfo->propDropInfos = KillDropsOf(levels.chapter, levels.level);
    ContentManager::Instance().LoadLevelProp(levels.chapter, levels.level, levels.difficulty);
    levelConfigTable = ContentHelp::FindLevelContent(levels.level);
    LoadingManager::Instance().GameLevelScene =
        Format("MapAssets/Chapter_{0}/Scence/{1}", levels.chapter, levelInfo->sceneName());
    propDropInfo = GetPropDropInfo(levels.difficulty);
    getBuffInfo = BuffOfferOf(levels.chapter, levels.level);
    action();
}

LevelPropDrop LevelConfigData::GetPropDropInfo(LevelDifficulty diff) const {
    // Has to come before the index check, since KillDropsOf makes no table for the fashion show.
    if (diff == LevelDifficulty::FashionShow) return LevelPropDrop::Empty();
    const int index = static_cast<int>(diff);
    if (index >= Count(levelInfo->propDropInfos)) throw Error(levelInfo->AssetName() + " 找不到掉落配置");
    return levelInfo->propDropInfos.at(index);
}

Shared<KillInfo> LevelConfigData::killInfo() {
    // The flag decides, not whether a pick exists: setting it makes the next call pick afresh,
    // while the old pick stays in place until then.
    if (resetKillInfo) {
        m_killInfo = PickKillInfo();
        resetKillInfo = false;
    }
    return m_killInfo;
}

Shared<KillInfo> LevelConfigData::PickKillInfo() {
    const MapGroupsInfo& groups = *levelInfo->mapGroupsInfo;
    if (!m_killInfo && groups.mapKillInfos.empty()) Log::Error("[MapGroupsInfo] 障碍-敌人组合列表为空");
    if (!groups.isBuffLevel) return groups.mapKillInfos.at(Random::Range(0, Count(groups.mapKillInfos)));

    // A buff level's pick depends on the hero's health, so the run record must be in
    // LevelDataManager before the first call to killInfo.
    const LevelPlayerInfo& hero = *LevelDataManager::Instance().levelPersisten->playerInfo;
    // With a threshold of 0.5, a hero at 40 of 100 is wounded and gets the doctor and pair 0; one
    // at exactly 50 counts as fit and gets the arms dealer and pair 1.
    const bool isWounded = GameConfigAssets::Instance().armShowHpP > hero.HP() / hero.MaxHP();
    BuffNpcName = isWounded ? kDoctor : kArmsDealer;
    return groups.mapKillInfos.at(isWounded ? 0 : 1);
}

}  // namespace game
