/*
 * Finds single rows in the tables of the current `ContentManager`. Each public function only
 * chooses a table and passes it with the key to `Find`, which gets the manager and leaves the
 * search to `FindContent`. The tables must be loaded beforehand: those for level config, level
 * props, boss enhancement and level XP by `LoadLevelProp`, the others by `LoadBaseConfig`.
 */
#include "foundation/tables/content_help.h"

#include "foundation/tables/content_manager.h"

namespace game::ContentHelp {

namespace {

// A pointer to member names the table without holding a manager, so the instance is looked up at
// each call. After `ClearToNull` the search therefore runs on a new, empty manager, not on a
// destroyed one. `Key` is deduced from both arguments, so a key of another type than the table's
// does not compile.
template <class Key, class Row>
Shared<Row> Find(const Key& key, OrderedMap<Key, Shared<Row>> ContentManager::*table) {
    return ContentManager::FindContent(key, ContentManager::Instance().*table);
}

}  // namespace

Shared<AudioKeyConfig> FindAduioKeyContent(int id) { return Find(id, &ContentManager::DicAudioKeyConfig); }

Shared<LevelConfig> FindLevelContent(int levelId) { return Find(levelId, &ContentManager::DicLevelConfigContents); }

// This table is read from the path in the chosen level's own row, so it holds the contents of that
// one file.
Shared<LevelProp> FindLevelPropContent(int levelId) { return Find(levelId, &ContentManager::DicLevelPropContents); }

Shared<TableBossInfo> FindBossInfoContent(int levelId) { return Find(levelId, &ContentManager::DicBossInfContents); }

Shared<UserDataInfoConfig> FindDicUserDataInfoConfig(int id) {
    return Find(id, &ContentManager::DicUserDataInfoConfig);
}

// These rows come from `SigninConfig.txt`, despite the name of the row class.
Shared<EateryPropInfo> FindDicEateryPropInfoContent(int id) {
    return Find(id, &ContentManager::DicEateryPropInfoContents);
}

Shared<ValuePropInfo> FindDicValuePropInfoContent(int id) {
    return Find(id, &ContentManager::DicValuePropInfoContents);
}

Shared<GrowUpPropInfo> FindDicGrowUpPropInfoContent(int id) {
    return Find(id, &ContentManager::DicGrowUpPropInfoContents);
}

// `LoadLevelProp` picks the file by difficulty, so one level number can give different rows after
// a load at another difficulty.
Shared<TabelLevelBossEnhance> FindLevelBossEnhaceInfoContent(int level) {
    return Find(level, &ContentManager::DicLevelBossEnhanceContents);
}

Shared<TalentConfig> FindTalentContent(int levelId) { return Find(levelId, &ContentManager::DicTalentConfig); }

Shared<GmaeXPLevelConfig> FindGmaeXPLevelConfig(int id) { return Find(id, &ContentManager::DicGmaeXPLevelConfig); }

Shared<WarMakesConfig> FindWarMakesConfig(int level) { return Find(level, &ContentManager::DicWarMakesConfig); }

// `GameInit` takes the shortest absence that earns the offline window from here.
Shared<OffLineConfig> FindDicOffLineConfig(int id) { return Find(id, &ContentManager::DicOffLineConfig); }

Shared<AchieventConfig> FindDicAchieventConfig(const std::string& id) {
    return Find(id, &ContentManager::DicAchieventConfig);
}

Shared<StoreConfig> FindDicStoreConfig(int id) { return Find(id, &ContentManager::DicStoreConfig); }

Shared<StoreDynamicConfig> FindDicStoreDynamicConfig(int id) {
    return Find(id, &ContentManager::DicStoreDynamicConfig);
}

Shared<PropInfoConfig> FindDicPropInfoConfig(const std::string& key) {
    return Find(key, &ContentManager::DicPropInfoConfig);
}

Shared<BizarrerieAbilityConfig> FindDicBizarrerieAbilityConfig(int id) {
    return Find(id, &ContentManager::DicBizarrerieConfig);
}

Shared<ProductConfig> FindDicProductConfig(const std::string& id) {
    return Find(id, &ContentManager::DicProductConfig);
}

Shared<FirstTopUpConfig> FinDicFirstTopUpConfig(int id) { return Find(id, &ContentManager::DicFirstTopUpConfig); }

Shared<HalloweenRechargeConfig> FinDicHalloweenRechargeConfig(int id) {
    return Find(id, &ContentManager::DicHalloweenRechargeConfig);
}

// Shares its row class with the recharge lookup above but reads another file, so the same id gives
// unrelated rows. The compiler does not notice if the two tables are swapped.
Shared<HalloweenRechargeConfig> FinDicHalloweenConsumeConfig(int id) {
    return Find(id, &ContentManager::DicHalloweenConsumeConfig);
}

Shared<HalloweenConvertConfig> FinDicDicHalloweenConvertConfig(int id) {
    return Find(id, &ContentManager::DicHalloweenConvertConfig);
}

Shared<RechargeConfig> FinDicRechargeConfig(int id) { return Find(id, &ContentManager::DicRechargeConfig); }

// Another pair with one row class: only the table chosen here tells consumption from recharge.
Shared<RechargeConfig> FinDicConsumeConfig(int id) { return Find(id, &ContentManager::DicConsumeConfig); }

Shared<PackConfig> FinDicPackConfig(int id) { return Find(id, &ContentManager::DicPackConfig); }

Shared<Activity7DaysConfig> FinDicActivity7DaysConfig(const std::string& key) {
    return Find(key, &ContentManager::DicActivity7DaysConfig);
}

Shared<ActivityGiftConfig> FinDicActivityGiftConfig(int id) { return Find(id, &ContentManager::DicActivityGiftConfig); }

Shared<ActivityGiftConfig> FinDicActivityBigAwardConfig(int id) {
    return Find(id, &ContentManager::DicActivityBigAwardConfig);
}

Shared<EquipUpgradeAddConfig> FinDicEquipUpgradeAddConfig(int id) {
    return Find(id, &ContentManager::DicEquipUpgradeAddConfig);
}

Shared<GoldAndExpDropCoffConfig> FindDicGoldAndExpDropCoffConfig(int id) {
    return Find(id, &ContentManager::DicGoldAndExpDropCoffConfig);
}

// Returns the row class of `FindDicGrowUpPropInfoContent`, but from `LevelUpGiftConfig.txt`
// instead of `GrowUpConfig.txt`.
Shared<GrowUpPropInfo> FindDicLevelUpGiftConfig(int id) { return Find(id, &ContentManager::DicLevelUpGiftConfig); }

Shared<TaskConfig> FinDicTaskConfig(const std::string& key) { return Find(key, &ContentManager::DicTaskConfig); }

}  // namespace game::ContentHelp
