/*
 * Reads table rows into typed fields, for items and jewels as well as for the prices and growth of
 * levels and stars. Columns are found by fixed position, and a cell that holds a list is split at
 * backslashes. Rows of the item table may be short: the later columns are read only if they exist,
 * and their fields otherwise keep their defaults.
 */
#include "equipment/model/equip_txt.h"

#include "equipment/model/equip_tools.h"

namespace game {

namespace {

constexpr char kListSeparator = '\\';
// Keeps one decimal of the odds in an integer weight: 2.5 becomes 25.
constexpr float kOddsScale = 10;

}  // namespace

REGISTER_ROW(EquipUpgradeAddConfig);

void EquipTxt::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    name = rowData.Text(1);
    Hp = rowData.Int(2);
    Atk = rowData.Int(3);
    Defense = rowData.Int(4);
    AtkSpeed = rowData.Float(5);
    starInfos = rowData.Ints(6, kListSeparator);
    ReadRerollCandidates(rowData);
    upgradeStar = rowData.Int(10);
    upgradeStarDiff = rowData.Float(11);
    recoinExpend = rowData.Int(12);
    addStarBaseValue = rowData.Floats(13, kListSeparator);
    addStarDiff = rowData.Floats(14, kListSeparator);

    // The table may end anywhere from here on.
    if (rowData.Size() > 15 && rowData.Text(15) != "null") tips = rowData.Text(15);
    if (rowData.Size() > 18) ReadSuit(rowData);
    ReadJewelColumns(rowData);
}

void EquipTxt::ReadRerollCandidates(const RowData& rowData) {
    const std::vector<int> ids = rowData.Ints(7, kListSeparator);
    const std::vector<float> odds = rowData.Floats(8, kListSeparator);
    const std::vector<float> values = rowData.Floats(9, kListSeparator);
    // The three lists run in parallel and the ids set the length. A missing odds or value cell
    // makes at() throw, so a candidate is never stored half filled.
    for (int i = 0; i < Count(ids); ++i) {
        recoin.push_back({EquipTools::GetEquipDataItem(ids.at(i), DataItemType::RecoinData, values.at(i)),
                          TruncateToInt(odds.at(i) * kOddsScale)});
    }
}

void EquipTxt::ReadSuit(const RowData& rowData) {
    if (!rowData.Text(16).empty()) {
        suit = MakeShared<EquipSuitInfo>();
        suit->suit = rowData.Texts(16, kListSeparator);
    }
    // A suit without lines is allowed, but lines without a suit have no object to go into, so they
    // are an error.
    if (rowData.Text(17).empty()) return;
    if (!suit) throw Error(Format("row {0} has suit lines but no suit", Id));
    const std::vector<int> ids = rowData.Ints(17, kListSeparator);
    // A line without its value fails the row, like any other missing number.
    const std::vector<float> values =
        rowData.Text(18).empty() ? std::vector<float>() : rowData.Floats(18, kListSeparator);
    for (int i = 0; i < Count(ids); ++i) {
        suit->itemInfos.push_back(EquipTools::GetEquipDataItem(ids.at(i), DataItemType::SuitData, values.at(i)));
    }
}

void EquipTxt::ReadJewelColumns(const RowData& rowData) {
    // Each column has its own test because a row may stop at any of them. A row of 24 cells sets
    // iJurisdiction from index 23 and leaves iQuality at -1.
    const int size = rowData.Size();
    if (size > 19) strSwear = rowData.Text(19);
    if (size > 20) strUIIconPath = rowData.Text(20);
    if (size > 21) strConfigIndex = rowData.Text(21);
    if (size > 22) strNextLevelConfigIndex = rowData.Text(22);
    if (size > 23) iJurisdiction = rowData.Int(23);
    if (size > 24) iQuality = rowData.Int(24);
    if (size > 25) strModelName = rowData.Text(25);
    if (size > 26) fBaoJi = rowData.Float(26);
    if (size > 27) fXiXue = rowData.Float(27);
    if (size > 28) fDuoShan = rowData.Float(28);
}

void EquipUpgradeAddConfig::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    levelPrice = rowData.Int(2);
    levelAddition = rowData.Float(3);
    starPrice = rowData.Int(4);
    starAddition = rowData.Float(5);
}

}  // namespace game
