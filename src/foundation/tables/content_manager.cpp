/*
 * Keeps the game's tables in one instance, made on first use, and fills them from text files.
 * `Load` and `LoadLogged` give a path and the row class's registered parser to the table loader
 * and put the result in place of the old table. `LoadBaseConfig` reads the start-up tables, and
 * `LoadLevelProp` reads those of one level and can run again for the next. `ClearToNull` drops the
 * instance, after which `Instance` makes an empty one that has to be loaded anew.
 */
#include "foundation/tables/content_manager.h"

#include <memory>
#include <mutex>

#include "foundation/types/level_difficulty.h"
#include "level/data/level_config.h"

namespace game {

namespace {

// Covers making and dropping the instance, not the use of its tables. A reference from `Instance`
// is valid only until `ClearToNull`.
std::mutex instanceLock;
std::unique_ptr<ContentManager> instance;

// `rowParser<Row>` is null until `REGISTER_ROW` has run for the class, so a new table needs that
// line as well as a call here. If the loader throws, the assignment does not happen and the table
// keeps its former rows.
template <class Key, class Row>
void Load(OrderedMap<Key, Shared<Row>>& table, const std::string& path) {
    table = tables::LoadTable<Key, Row>(path, tables::rowParser<Row>);
}

// Accepts text-keyed tables only; one keyed by number does not match the parameter.
template <class Row>
void LoadLogged(TextTable<Row>& table, const std::string& path) {
    table = tables::LoadLoggedTable<Row>(path, tables::rowParser<Row>);
}

}  // namespace

ContentManager& ContentManager::Instance() {
    const std::lock_guard lock(instanceLock);
    if (!instance) instance = std::make_unique<ContentManager>();
    return *instance;
}

RESETS_STATIC_STATE("ContentManager", &ContentManager::ClearToNull);

// Rows that callers still hold as `Shared` outlive the tables dropped here.
void ContentManager::ClearToNull() {
    const std::lock_guard lock(instanceLock);
    instance.reset();
}

ContentManager::ContentManager() = default;
ContentManager::~ContentManager() = default;

// Reads the files one after another, so a throw leaves the tables further down as they were. A
// second call reads everything again and replaces each table.
void ContentManager::LoadBaseConfig() {
    LoadLogged(DicProductConfig, "ConfigTable/ProductConfig.txt");
    Load(DicUserDataInfoConfig, "ConfigTable/UserInfo.txt");
    Load(DicAudioKeyConfig, "ConfigTable/AudioKeyConfig.txt");
    Load(DicEateryPropInfoContents, "ConfigTable/Activity/SigninConfig.txt");
    Load(DicTalentConfig, "ConfigTable/TalentConfig.txt");
    Load(DicWarMakesConfig, "ConfigTable/Activity/WarMakesConfig.txt");
    Load(DicOffLineConfig, "ConfigTable/OffLineConfig.txt");
    LoadLogged(DicAchieventConfig, "ConfigTable/Activity/AchieventConfig.txt");
    Load(DicStoreConfig, "ConfigTable/StoreConfig.txt");
    Load(DicStoreDynamicConfig, "ConfigTable/StoreDynamicConfig.txt");
    LoadLogged(DicPropInfoConfig, "ConfigTable/PropInfoConfig.txt");
    Load(DicFashionConfig, "ConfigTable/FashionConfig.txt");
    Load(DicBizarrerieConfig, "ConfigTable/BizarrerieAbilityConfig.txt");
    Load(DicFirstTopUpConfig, "ConfigTable/Activity/FirstTopUpConfig.txt");
    Load(DicCpuRank, "ConfigTable/cpurank.txt");
    Load(DicValuePropInfoContents, "ConfigTable/Activity/ValueConfig.txt");
    Load(DicGrowUpPropInfoContents, "ConfigTable/Activity/GrowUpConfig.txt");
    Load(DicHalloweenRechargeConfig, "ConfigTable/Activity/Halloween/HalloweenRechargeConfig.txt");
    Load(DicHalloweenConsumeConfig, "ConfigTable/Activity/Halloween/HalloweenConsumeConfig.txt");
    Load(DicHalloweenConvertConfig, "ConfigTable/Activity/Halloween/HalloweenConvertConfig.txt");
    Load(DicRechargeConfig, "ConfigTable/Activity/RechargeConfig.txt");
    Load(DicConsumeConfig, "ConfigTable/Activity/ConsumeConfig.txt");
    Load(DicPackConfig, "ConfigTable/Activity/PackConfig.txt");
    LoadLogged(DicActivity7DaysConfig, "ConfigTable/Activity/Activity7DaysConfig.txt");
    Load(DicActivityGiftConfig, "ConfigTable/Activity/ActivityGiftConfig.txt");
    Load(DicActivityBigAwardConfig, "ConfigTable/Activity/ActivityBigAwardConfig.txt");
    Load(dicPrefabShotp, "ConfigTable/PrefabShotp.txt");
    Load(dicPreloadConfig, "ConfigTable/ScriptableObjectShotp.txt");
    Load(dicDropItemConfig, "ConfigTable/DropConfig/DropItem.txt");
    Load(dicDropCollectConfig, "ConfigTable/DropConfig/DropCollect.txt");
    Load(dicChapterSelectDrop, "ConfigTable/DropConfig/ChapterSelectDrop.txt");
    Load(dicPropDropInfoConfig, "ConfigTable/DropConfig/PropDropInfo.txt");
    Load(dicKillInfoConfig, "ConfigTable/DropConfig/KillInfo.txt");
    Load(dicTreasureBoxConfig, "ConfigTable/DropConfig/TreasureBox.txt");
    Load(dicBuffInfoConf, "ConfigTable/BuffInfoConf.txt");
    Load(dicGetBuffConf, "ConfigTable/GetBuff/GetBuff.txt");
    Load(DicBossInfContents, "ConfigTable/BossInfo.txt");
    Load(DicEquipUpgradeAddConfig, "ConfigTable/EquipUpgradeAddConfig.txt");
    Load(DicGoldAndExpDropCoffConfig, "ConfigTable/GoldAndExpDropCoffConfig.txt");
    Load(DicLevelUpGiftConfig, "ConfigTable/LevelUpGiftConfig.txt");
    LoadLogged(DicTaskConfig, "ConfigTable/Activity/TaskConfig.txt");
    Load(dicModelShowConf, "ConfigTable/ModelConf/ModelShowConf.txt");
    Load(dicGameWeaponModelConf, "ConfigTable/ModelConf/Game_WeaponModelConfig.txt");
    Load(dicWeaponModelConf, "ConfigTable/ModelConf/WeaponModelConfig.txt");
}

void ContentManager::LoadLevelProp(int chapter, int level, LevelDifficulty difficulty) {
    const bool isShow = difficulty == LevelDifficulty::FashionShow;
    // Chapter 3 gives "ConfigTable/Level/Chapter3/Chapter_3_", to which the file names below are
    // added. A fashion show has one fixed prefix and ignores `chapter`.
    const std::string prefix = isShow ? "ConfigTable/Level/FashionShow/FashionShow_"
                                      : Format("ConfigTable/Level/Chapter{0}/Chapter_{0}_", chapter);

    Load(DicLevelConfigContents, prefix + "LevelConfig.txt");
    // Has to follow the level config, whose row for `level` holds the path of the prop file
    // without its extension.
    Load(DicLevelPropContents, FindContent(level, DicLevelConfigContents)->LevelPropPath + ".txt");

    // The files count from 1 and the difficulties from their enum value: value 0 reads
    // `LevelBossInfo_1.txt`, value 2 reads `LevelBossInfo_3.txt`. A fashion show reads number 1
    // whatever its own enum value is.
    const int bossTable = isShow ? 1 : static_cast<int>(difficulty) + 1;
    const std::string bossPath = prefix + Format("LevelBossInfo_{0}.txt", bossTable);
    Load(DicLevelBossEnhanceContents, bossPath);
    // Stops the load with the path in the message, where an empty table would otherwise show up
    // only at a later lookup. The level config and props have been replaced by then, the XP table
    // has not.
    if (DicLevelBossEnhanceContents.Empty()) throw Error("TabelLevelBossEnhance Is Empty Check:" + bossPath);

    Load(DicGmaeXPLevelConfig, prefix + "GameXPLevelConfig.txt");
}

}  // namespace game
