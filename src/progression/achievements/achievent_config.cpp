/*
 * Reads table rows of achievement tiers and tasks into fields by fixed column numbers, splitting
 * the reward columns into lists.
 */
#include "progression/achievements/achievent_config.h"

namespace game {

REGISTER_ROW(AchieventConfig);
REGISTER_ROW(TaskConfig);

void AchieventConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    aType = row.Int(2);
    achiecentType = row.Int(3);
    condition = row.Int(4);
    targetNum = row.Int(5);
    // The three reward columns use different separators: names as "a/b", types as "1_2", amounts
    // as "10/20".
    awardName = row.Texts(6, '/');
    awardType = row.Ints(7, '_');
    award = row.Ints(8, '/');
}

void TaskConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    taskType = row.Int(1);
    targetNum = row.Int(2);
    awardsName = row.Texts(3, '/');
    awardsNum = row.Ints(4, '_');
    awardsType = row.Ints(5, '_');
    guideType = row.Text(6);
}

}  // namespace game
