/*
 * Fills task and award rows from table columns by position, and builds a task's caption from its
 * type, target and progress.
 */
#include "progression/seven_days/activity_7_days_config.h"

#include "foundation/localisation/language_manager.h"
#include "progression/events/event_texts.h"

namespace game {

REGISTER_ROW(Activity7DaysConfig);
REGISTER_ROW(ActivityGiftConfig);

void Activity7DaysConfig::FormatTxtData(const RowData& row) {
    key = row.Text(0);
    days = row.Int(1);
    targetType = row.Int(2);
    targetLevel = row.Int(3);
    targetInfo = row.Int(4);
    awardsName = row.Texts(5, '/');
    awardsNum = row.Ints(6, '_');
    awardsType = row.Ints(7, '_');
}

std::string Activity7DaysConfig::Caption(int attainNum) const {
    using namespace seven_days_task;
    switch (targetType) {
        case kNormalChapter:
        case kOutfitLevel:
        case kOutfitJewels: return Localised(targetInfo, targetLevel);
        case kOutfitStars: return Localised(targetInfo, Localised(text::StarBandWord(targetLevel)));
        case kHardChapter: return Localised(targetInfo, targetLevel) + "(" + Localised(text::kDifficultyHard) + ")";
        default: break;
    }
    // A jewel task names its grade instead of its target: type 23 gives 23 - 20 = 3.
    const int shown = IsJewelTask(targetType) ? targetType - kCombinedJewels : targetLevel;
    // Progress is capped at the target, so 12 of 10 reads (10/10).
    return Format("{0} ({1}/{2})", Localised(targetInfo, shown), std::min(attainNum, targetLevel), targetLevel);
}

void ActivityGiftConfig::FormatTxtData(const RowData& row) {
    // The base part of the row must be filled too; this class adds columns 1 to 4.
    BaseContent::FormatTxtData(row);
    progress = row.Int(1);
    awardsName = row.Texts(2, '/');
    awardsNum = row.Ints(3, '_');
    awardsType = row.Ints(4, '_');
}

}  // namespace game
