#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tables/row_classes.h"
#include "foundation/tables/table_loading.h"

namespace game {

enum class LevelDifficulty;

/// Holds every configuration table. Rows are shared by all who find them.
class ContentManager {
public:
    /// The version of the tables that ship with the program.
    static constexpr int iConfNO = 52;

    static ContentManager& Instance();
    /// The next `Instance` is a new, empty holder.
    static void ClearToNull();

    ContentManager();
    ContentManager(const ContentManager&) = delete;
    ~ContentManager();

    void Build() {}
    /// Reads the start-up tables in order, and throws at the first that is missing or malformed.
    void LoadBaseConfig();
    /// Replaces the four per-level tables.
    void LoadLevelProp(int chapter, int level, LevelDifficulty difficulty);

    /// Throws an error that names the row class and the key if there is no such row.
    template <class Key, class Row>
    static Shared<Row> FindContent(const std::type_identity_t<Key>& key, const OrderedMap<Key, Shared<Row>>& table) {
        const Shared<Row>* row = table.Find(key);
        if (!row) tables::ThrowMissingRow(typeid(Row*), ToText(key));
        return *row;
    }

    // Tables that the holder does not keep. An error names the table and the row.

    /// A repeated `Id` throws.
    template <class Row>
    static IntTable<Row> LoadData(const std::string& path, const Action<const IntTable<Row>&>& over = {}) {
        return tables::LoadTable<int, Row>(path, tables::ParseRow<Row>, over);
    }

    /// A repeated key is logged, and its first row stays.
    template <class Row>
    static TextTable<Row> LoadDataStr(const std::string& path, const Action<const TextTable<Row>&>& over = {}) {
        return tables::LoadTable<std::string, Row>(path, tables::ParseRow<Row>, over);
    }

    /// `LoadDataStr` between two log lines.
    template <class Row>
    static TextTable<Row> StrLoadData(const std::string& path, const Action<const TextTable<Row>&>& over = {}) {
        return tables::LoadLoggedTable<Row>(path, tables::ParseRow<Row>, over);
    }

    /// Adds the rows of a table's bytes to `target`; those before a malformed one stay there.
    template <class Key, class Row>
    static void ConvertToDicDate(std::string_view bytes, OrderedMap<Key, Shared<Row>>& target) {
        tables::ForEachRow(bytes, {}, tables::RowAdder(target, tables::ParseRow<Row>));
    }

    /// The rows of a table in the built-in resources, repeated keys and all.
    template <class Row>
    static std::vector<Shared<Row>> ReadDateTableToList(const std::string& path) {
        std::vector<Shared<Row>> rows;
        tables::ForEachRow(tables::ReadResourceTable(path), path,
                           [&](const RowData& cells) { rows.push_back(tables::ParseRow<Row>(cells).row); });
        return rows;
    }

    // Loaded at start-up
    TextTable<ProductConfig> DicProductConfig;
    IntTable<UserDataInfoConfig> DicUserDataInfoConfig;
    IntTable<AudioKeyConfig> DicAudioKeyConfig;
    IntTable<EateryPropInfo> DicEateryPropInfoContents;
    IntTable<TalentConfig> DicTalentConfig;
    IntTable<WarMakesConfig> DicWarMakesConfig;
    IntTable<OffLineConfig> DicOffLineConfig;
    TextTable<AchieventConfig> DicAchieventConfig;
    IntTable<StoreConfig> DicStoreConfig;
    IntTable<StoreDynamicConfig> DicStoreDynamicConfig;
    TextTable<PropInfoConfig> DicPropInfoConfig;
    IntTable<FashionConfig> DicFashionConfig;
    IntTable<BizarrerieAbilityConfig> DicBizarrerieConfig;
    IntTable<FirstTopUpConfig> DicFirstTopUpConfig;
    IntTable<CpuRank> DicCpuRank;
    IntTable<ValuePropInfo> DicValuePropInfoContents;
    IntTable<GrowUpPropInfo> DicGrowUpPropInfoContents;
    IntTable<HalloweenRechargeConfig> DicHalloweenRechargeConfig;
    IntTable<HalloweenRechargeConfig> DicHalloweenConsumeConfig;
    IntTable<HalloweenConvertConfig> DicHalloweenConvertConfig;
    IntTable<RechargeConfig> DicRechargeConfig;
    IntTable<RechargeConfig> DicConsumeConfig;
    IntTable<PackConfig> DicPackConfig;
    TextTable<Activity7DaysConfig> DicActivity7DaysConfig;
    IntTable<ActivityGiftConfig> DicActivityGiftConfig;
    IntTable<ActivityGiftConfig> DicActivityBigAwardConfig;
    TextTable<PrefabShotp> dicPrefabShotp;
    TextTable<BuffInfoShotp> dicPreloadConfig;
    TextTable<DropItemConfig> dicDropItemConfig;
    TextTable<DropCollectConfig> dicDropCollectConfig;
    TextTable<PropDropInfoConfig> dicChapterSelectDrop;
    TextTable<PropDropInfoConfig> dicPropDropInfoConfig;
    TextTable<KillInfoConfig> dicKillInfoConfig;
    TextTable<KillInfoConfig> dicTreasureBoxConfig;
    TextTable<BuffInfoConf> dicBuffInfoConf;
    TextTable<GetBuffConfig> dicGetBuffConf;
    IntTable<TableBossInfo> DicBossInfContents;
    IntTable<EquipUpgradeAddConfig> DicEquipUpgradeAddConfig;
    IntTable<GoldAndExpDropCoffConfig> DicGoldAndExpDropCoffConfig;
    IntTable<GrowUpPropInfo> DicLevelUpGiftConfig;
    TextTable<TaskConfig> DicTaskConfig;
    TextTable<ModelShowConf> dicModelShowConf;
    TextTable<ModelShowConf> dicGameWeaponModelConf;
    TextTable<ModelShowConf> dicWeaponModelConf;

    // Those of the level that was loaded last
    IntTable<LevelConfig> DicLevelConfigContents;
    IntTable<LevelProp> DicLevelPropContents;
    IntTable<TabelLevelBossEnhance> DicLevelBossEnhanceContents;
    IntTable<GmaeXPLevelConfig> DicGmaeXPLevelConfig;
};

}  // namespace game
