// What time away from the game is worth.

#include "foundation/tables/content_help.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "playerdata/account/user_persisten.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/offline/off_line_config.h"

namespace game {

namespace {

std::int64_t GoldOfOneLevel(int chapter) {
    return ContentHelp::FindDicGoldAndExpDropCoffConfig(chapter)->GoldDropCoff.at(0);
}

/// Over the levels that have been passed.
std::int64_t AverageLevelGold(const UserPersisten& account) {
    const Chapter reached = account.GetLockMaxLevel();
    // With chapter 3 reached and 5 levels passed in it, the sum is 5 times its gold, plus the gold
    // of chapters 1 and 2 times their maxLevel.
    std::int64_t sum = GoldOfOneLevel(reached.chapterData.chapter) * reached.chapterDataSava->passLevel;
    for (int chapter = 1; chapter < reached.chapterData.chapter; ++chapter) {
        // Chapter numbers count from 1 and list indexes from 0.
        sum += GoldOfOneLevel(chapter) * account.chapterDatas().at(chapter - 1).chapterData.maxLevel;
    }
    const int passed = account.GetPassAllLevelNum();
    // With no open chapter the count is 0, and the test avoids dividing by it.
    return passed == 0 ? 0 : sum / passed;
}

}  // namespace

int UserPersisten::GetOffLineAwardNum(int time, const std::string& name) const {
    const std::vector<float>& coefficient = ContentHelp::FindDicOffLineConfig(OffLineConfig::kRow)->coefficient;
    const float minutes = static_cast<float>(time) / 60;
    if (name == ItemTools::JinBi) {
        // Gold divides by its coefficient: 7200 seconds are 120 minutes, so an average of 50 and a
        // coefficient of 10 give 600.
        return RoundToInt(minutes * static_cast<float>(AverageLevelGold(*this)) / coefficient.at(0));
    }
    // Other rewards multiply instead: 120 minutes at a rate of 0.1 with 21 levels give 252.
    const float rate = coefficient.at(name == ItemTools::YiNeng ? 1 : 2);
    return RoundToInt(minutes * rate * static_cast<float>(GetPassAllLevelNum()));
}

}  // namespace game
