/*
 * Lets other code read table rows by key without touching the manager or its table members. The
 * result is a shared handle, so a row that a caller keeps outlives a reload of its table.
 */
#pragma once

#include <string>

#include "foundation/prelude.h"
#include "foundation/tables/row_classes.h"

/// The row of one of `ContentManager`'s tables. A missing key throws an error that names the row class and the key.
namespace game::ContentHelp {

Shared<AudioKeyConfig> FindAduioKeyContent(int id);
// Answers for the chapter or fashion show that `LoadLevelProp` read last. Until that has run, the
// table is empty and every id throws.
Shared<LevelConfig> FindLevelContent(int levelId);
Shared<LevelProp> FindLevelPropContent(int levelId);
// Unlike the level rows around it, this one is loaded at start-up and does not change with the
// level.
Shared<TableBossInfo> FindBossInfoContent(int levelId);
Shared<UserDataInfoConfig> FindDicUserDataInfoConfig(int id);
Shared<EateryPropInfo> FindDicEateryPropInfoContent(int id);
Shared<ValuePropInfo> FindDicValuePropInfoContent(int id);
Shared<GrowUpPropInfo> FindDicGrowUpPropInfoContent(int id);
Shared<TabelLevelBossEnhance> FindLevelBossEnhaceInfoContent(int level);
Shared<TalentConfig> FindTalentContent(int levelId);
// Replaced at each level load, so fetch the row again after one.
Shared<GmaeXPLevelConfig> FindGmaeXPLevelConfig(int id);
Shared<WarMakesConfig> FindWarMakesConfig(int level);
Shared<OffLineConfig> FindDicOffLineConfig(int id);
// Text ids are compared as strings: "07" and "7" are different keys here.
Shared<AchieventConfig> FindDicAchieventConfig(const std::string& id);
Shared<StoreConfig> FindDicStoreConfig(int id);
Shared<StoreDynamicConfig> FindDicStoreDynamicConfig(int id);
Shared<PropInfoConfig> FindDicPropInfoConfig(const std::string& key);
Shared<BizarrerieAbilityConfig> FindDicBizarrerieAbilityConfig(int id);
Shared<ProductConfig> FindDicProductConfig(const std::string& id);
Shared<FirstTopUpConfig> FinDicFirstTopUpConfig(int id);
Shared<HalloweenRechargeConfig> FinDicHalloweenRechargeConfig(int id);
Shared<HalloweenRechargeConfig> FinDicHalloweenConsumeConfig(int id);
Shared<HalloweenConvertConfig> FinDicDicHalloweenConvertConfig(int id);
Shared<RechargeConfig> FinDicRechargeConfig(int id);
Shared<RechargeConfig> FinDicConsumeConfig(int id);
Shared<PackConfig> FinDicPackConfig(int id);
Shared<Activity7DaysConfig> FinDicActivity7DaysConfig(const std::string& key);
Shared<ActivityGiftConfig> FinDicActivityGiftConfig(int id);
// Same row class as the gift lookup, other table: an id from one is not valid for the other by
// that fact alone.
Shared<ActivityGiftConfig> FinDicActivityBigAwardConfig(int id);
Shared<EquipUpgradeAddConfig> FinDicEquipUpgradeAddConfig(int id);
Shared<GoldAndExpDropCoffConfig> FindDicGoldAndExpDropCoffConfig(int id);
Shared<GrowUpPropInfo> FindDicLevelUpGiftConfig(int id);
Shared<TaskConfig> FinDicTaskConfig(const std::string& key);

}  // namespace game::ContentHelp
