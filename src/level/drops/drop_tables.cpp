/*
 * Parses the rows that describe drops and resolves a level's table from them. An index row, chosen
 * by chapter, level and difficulty, names a drop table row, whose cells name entry rows. Entry
 * rows are looked up while a drop table row is being parsed, so they must load first; the table
 * row itself is looked up when FindEnemyDrops or FindChestDrops is called. The result shares its
 * lists with the loaded row, so a change to an entry shows in later lookups too.
 */
#include "level/drops/drop_tables.h"

#include "foundation/tables/content_manager.h"

namespace game {

REGISTER_ROW(DropItemConfig);
REGISTER_ROW(DropCollectConfig);
REGISTER_ROW(PropDropInfoConfig);
REGISTER_ROW(KillInfoConfig);

namespace {

int IntOrZero(const RowData& row, int column) { return row.Text(column).empty() ? 0 : row.Int(column); }

/// From keys joined by "*". An empty cell gives no list.
Shared<DropList> ReadDropList(const RowData& row, int column) {
    if (row.Text(column).empty()) return nullptr;
    const auto list = MakeShared<DropList>();
    // An unknown key is logged and left out, so the list can be shorter than the cell, or empty.
    for (const std::string& key : row.Texts(column, '*')) {
        if (const Shared<DropCollectConfig> entry = ContentManager::Instance().dicDropCollectConfig.ValueOr(key)) {
            // Each mention gets an instance of its own, so tables that name the same row do not
            // share its state.
            list->push_back(entry->NewEntry());
        } else {
            Log::Error("建不存在:" + key);
        }
    }
    return list;
}

/// From a cell like "1*50_2*30".
Shared<std::vector<DropNumber>> ReadCountChoices(const RowData& row, int column) {
    const auto choices = MakeShared<std::vector<DropNumber>>();
    // Unlike ReadDropList, an empty cell gives an empty list and not null.
    if (row.Text(column).empty()) return choices;
    for (const std::string& choice : row.Texts(column, '_')) {
        // "1*50_2*30" becomes {1, 50} and {2, 30}: draw one entry with weight 50, or two with
        // weight 30.
        const RowData pair(Split(choice, '*'));
        choices->push_back({pair.Int(0), pair.Int(1)});
    }
    return choices;
}

LevelPropDrop FindDrops(const TextTable<KillInfoConfig>& index, const std::string& key) {
    const Shared<KillInfoConfig> row = ContentManager::FindContent(key, index);
    return ContentManager::FindContent(row->strPropDropInfoIndex, ContentManager::Instance().dicPropDropInfoConfig)
        ->levelPropDrops;
}

}  // namespace

void DropItemConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    emDropType = static_cast<DropType>(row.Int(1));
    strDropType = row.Text(2);
}

void DropCollectConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    iGrade = IntOrZero(row, 1);
    iJurisdiction = IntOrZero(row, 2);
    iOdds = IntOrZero(row, 3);
    // Any text marks the entry as certain, even "0".
    bIsMust = !row.Text(4).empty();
    strJewelIndex = row.Text(5);
    strDropItemIndex = row.Text(6);
    // An entry without a readable kind stays Default, which DropProp skips.
    if (row.Text(8).empty()) return;
    try {
        emDropType = row.Enum<DropType>(8);
    } catch (const std::exception& error) {
        Log::Error(strDropItemIndex + "无法识别, msg:" + error.what());
    }
}

Shared<DropInfo> DropCollectConfig::NewEntry() const {
    const auto entry = MakeShared<DropInfo>(emDropType, iGrade, iJurisdiction);
    entry->Odds = iOdds;
    entry->Must = bIsMust;
    entry->strConfigIndex = strJewelIndex;
    return entry;
}

void PropDropInfoConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    iChapter = IntOrZero(row, 1);
    iDropIndex = IntOrZero(row, 2);
    levelPropDrops.dropInfos = ReadDropList(row, 3);
    levelPropDrops.dropNumbers = ReadCountChoices(row, 4);
    levelPropDrops.mustDropInfos = ReadDropList(row, 5);
    levelPropDrops.dropNumber = IntOrZero(row, 6);
    levelPropDrops.mustDropInfos1 = ReadDropList(row, 7);
    levelPropDrops.dropNumber1 = IntOrZero(row, 8);
    levelPropDrops.mustDropInfos2 = ReadDropList(row, 9);
    levelPropDrops.dropNumber2 = IntOrZero(row, 10);
}

void KillInfoConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    iChapter = row.Int(1);
    iLevel = row.Int(2);
    emLevelDifficulty = row.Enum<LevelDifficulty>(3);
    strPropDropInfoIndex = row.Text(4);
}

LevelPropDrop FindEnemyDrops(int chapter, int level, LevelDifficulty difficulty) {
    // Chapter 3, level 5 and a difficulty numbered 1 give "KillDrop_3_5_1".
    return FindDrops(ContentManager::Instance().dicKillInfoConfig,
                     Format("KillDrop_{0}_{1}_{2}", chapter, level, static_cast<int>(difficulty)));
}

LevelPropDrop FindChestDrops(int chapter, int level, LevelDifficulty difficulty) {
    return FindDrops(ContentManager::Instance().dicTreasureBoxConfig,
                     Format("BoxDrop_{0}_{1}_{2}", chapter, level, static_cast<int>(difficulty)));
}

}  // namespace game
