/*
 * Reads the rows of the buff tables from text columns. A pool cell is resolved against the
 * BuffInfoConf rows while its own row is being read, so that table must be able to supply them by
 * then.
 */
#include "combat/buffs/offers/buff_tables.h"

#include "foundation/tables/content_manager.h"

namespace game {

REGISTER_ROW(BuffInfoConf);
REGISTER_ROW(BuffInfoShotp);
REGISTER_ROW(GetBuffConfig);

namespace {

// An empty cell keeps the field's default. For iOdds that is 0, and a pool entry with odds of 0
// does not count towards the types that can be drawn.
void ReadIfFilled(const RowData& row, int column, int& value) {
    if (!row.Text(column).empty()) value = row.Int(column);
}

void ReadIfFilled(const RowData& row, int column, std::vector<GetBuff>& pool) {
    if (!row.Text(column).empty()) GetBuffConfig::ParseGetBuff(row.Text(column), pool);
}

}  // namespace

void BuffInfoConf::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    strBuffName = row.Text(1);
    ReadIfFilled(row, 2, iOdds);
    strDoublePowerBuffName = row.Text(3);
}

void BuffInfoShotp::FormatTxtData(const RowData& row) {
    strName = row.Text(0);
    strPath = row.Text(1);
}

// Replaces the old content of the list. If "b" is unknown, "a*b*c" gives two entries, which carry
// the buff names and odds from rows a and c, not the row keys.
void GetBuffConfig::ParseGetBuff(const std::string& s, std::vector<GetBuff>& fl) {
    const TextTable<BuffInfoConf>& offered = ContentManager::Instance().dicBuffInfoConf;
    fl.clear();
    for (const std::string& rowKey : Split(s, '*')) {
        if (const Shared<BuffInfoConf> conf = offered.ValueOr(rowKey, nullptr)) {
            fl.emplace_back(conf->strBuffName, conf->iOdds);
        } else {
            Log::Error("Buff不存在:" + rowKey);
        }
    }
}

// Columns are read by position, so one inserted in the table shifts those after it. The six group
// pools have no number beside them because one buff is drawn from each.
void GetBuffConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    ReadIfFilled(row, 1, iChapter);
    ReadIfFilled(row, 2, iLevel);
    ReadIfFilled(row, 3, buffInfos->getBuffs);
    ReadIfFilled(row, 4, buffInfos->GetNum);
    ReadIfFilled(row, 5, buffInfos->ArmBuffs);
    ReadIfFilled(row, 6, buffInfos->ArmBuffNnum);
    ReadIfFilled(row, 7, buffInfos->getBuffsGroup1);
    ReadIfFilled(row, 8, buffInfos->getBuffsGroup2);
    ReadIfFilled(row, 9, buffInfos->getBuffsGroup3);
    ReadIfFilled(row, 10, buffInfos->adGetBuffsGroup1);
    ReadIfFilled(row, 11, buffInfos->adGetBuffsGroup2);
    ReadIfFilled(row, 12, buffInfos->adGetBuffsGroup3);
}

}  // namespace game
