/*
 * Answers whether a grade of the gift can still be had and how long it lasts, from the account's
 * store data and the store table.
 */
#include "screens/lobby/level_gift.h"

#include "foundation/tables/content_help.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_config.h"

namespace game::level_gift {

namespace {

constexpr int kStoreRowBase = 3000;

}  // namespace

// The list counts from 0, so grade 1 is entry 0 and a grade below 1 must not be passed.
bool HasNotEnded(int grade) { return !Account().storData->DiamsGiftIsEnd().at(grade - 1); }

// The test for a grade comes first, so 0 never reaches the list.
bool IsOnOffer(int grade) { return grade > 0 && !Account().storData->IsDiamsGiftEnd() && HasNotEnded(grade); }

std::int64_t SecondsLeft(int grade) {
    // Grade 2 reads row 3002, whose first quality value is the gift's length in hours.
    const std::int64_t hours = ContentHelp::FindDicStoreConfig(kStoreRowBase + grade)->quality.at(0);
    // With 2 hours, a start at 1000 and the time now 4600, 1000 + 7200 - 4600 leaves 3600 seconds.
    return Account().storData->StartTime_DiamsGift() + hours * kSecondsPerHour - TimeStampTimerManager::GetTimeStamp();
}

}  // namespace game::level_gift
