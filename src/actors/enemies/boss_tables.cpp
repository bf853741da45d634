/*
 * Reads two tables by column index: the attributes of an enemy, and a level's increases, which are
 * turned into factors. A column moved in the data must be moved here too.
 */
#include "actors/enemies/boss_tables.h"

namespace game {

namespace {

// A table entry of 50 gives 1.5, and 0 gives 1, which changes nothing.
float FactorOf(float percentMore) { return 1 + percentMore * 0.01f; }

}  // namespace

REGISTER_ROW(TableBossInfo);
REGISTER_ROW(TabelLevelBossEnhance);

void TableBossInfo::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    Name = row.Text(1);
    Hp = row.Float(2);
    Defense = row.Float(3);
    CriticalChance = row.Float(4);
    CriticalDouble = row.Float(5);
    Atk = static_cast<float>(row.Int(6));
    MoveSpeed = static_cast<float>(row.Int(7));
}

void TabelLevelBossEnhance::FormatTxtData(const RowData& row) {
    BaseContent::FormatTxtData(row);
    Hp = FactorOf(row.Float(1));
    Atk = FactorOf(static_cast<float>(row.Int(2)));
}

}  // namespace game
