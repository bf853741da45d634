/*
 * Holds what the account remembers of the store: the market's goods, the gifts bought, claimed or
 * ended, and the times from which offers run. `Init` has to come first, because it stretches the
 * flag lists to the sizes that the other methods index into. Changes go through `Store` or are
 * followed by `SetData`.
 */
#include "shop/store/stor_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "shop/store/store_dialog.h"
#include "shop/store/store_draws.h"
#include "shop/store/store_progress.h"

namespace game {

namespace {

std::int64_t Now() { return TimeStampTimerManager::GetTimeStamp(); }

// An empty list counts as all set.
bool AllSet(const std::vector<bool>& flags) { return std::ranges::find(flags, false) == flags.end(); }

// It only grows: three flags asked for five keep their values and gain two false ones, and a
// longer list loses nothing.
void Lengthen(std::vector<bool>& flags, int size) { flags.resize(std::max(Count(flags), size), false); }

}  // namespace

void StorData::HeiShiDate::Describe(Fields& fields) {
    fields("name", name);
    fields("itemType", itemType);
    fields("count", count);
    fields("price", price);
    fields("isBuy", isBuy);
}

void StorData::Describe(Fields& fields) {
    fields("m_oldDiamsGiftGrade", m_oldDiamsGiftGrade);
    fields("giftGrade", giftGrade);
    fields("m_GiftIsBuy", m_GiftIsBuy);
    fields("m_DiamsGiftIsEnd", m_DiamsGiftIsEnd);
    fields("m_isNoAds", m_isNoAds);
    fields("startTime1", startTime1);
    fields("startTime2", startTime2);
    fields("startTime3", startTime3);
    fields("m_HeiShiItemsDate", m_HeiShiItemsDate);
    fields("m_startTime_DiamsGift", m_startTime_DiamsGift);
    fields("endTime_SpeedUp", endTime_SpeedUp);
    fields("m_IsBuylevelUpGift", m_IsBuylevelUpGift);
    fields("m_IsClaimlevelUpGift", m_IsClaimlevelUpGift);
    fields("m_startTime_BuyDiams", m_startTime_BuyDiams);
}

void StorData::Init() {
    // A start that is already set is kept, so its time does not begin anew with each `Init`.
    if (startTime2 <= 0) startTime2 = Now();
    Lengthen(m_GiftIsBuy, GiftMaxCount);
    Lengthen(m_DiamsGiftIsEnd, GiftMaxCount);
    // The draw needs the chapter list, which is built after the account.
    if (m_HeiShiItemsDate.empty()) {
        EventCenter::AddlistenerOnce(MyEventType::AfterGameConfigLoaded, this, &StorData::RandomStore);
    }
    // One flag for each row of the table. Rows added to it later begin as unclaimed.
    Lengthen(m_IsClaimlevelUpGift, ContentManager::Instance().DicLevelUpGiftConfig.Size());
    SetData();
}

void StorData::RandomStore() {
    const int boxLevel = StoreDialog::GetBoxLevel(0);
    // Noting the level with every draw keeps `DynamicContent::InitDate` from drawing again until
    // the box level rises.
    SaveDataManager::SetInt(kMarketLevelKey, boxLevel);
    Store(m_HeiShiItemsDate, StoreDraws::Market(boxLevel));
}

// The speed-up and the level-up gift

bool StorData::IsSpeedUpEnd() const { return endTime_SpeedUp < Now(); }

void StorData::AddEndTime_SpeedUp(std::int64_t seconds) {
    // Time still running is extended, and time run out is not made up for: 100 seconds left plus
    // 60 gives 160, but an end an hour ago plus 60 gives 60 from now.
    Store(endTime_SpeedUp, std::max(endTime_SpeedUp, Now()) + seconds);
}

void StorData::SetClaimlevelUpGift(int index) {
    m_IsClaimlevelUpGift.at(index) = true;
    SetData();
}

bool StorData::IsEndlevelUpGift() const { return AllSet(m_IsClaimlevelUpGift); }

// The level gifts

int StorData::GetGiftGrade() const { return StoreProgress::OfPlayer().GiftGrade(); }

void StorData::SetOldDiamsGiftGrade(int value) {
    // The gift's time starts again with each call, even if the grade stays the same.
    m_startTime_DiamsGift = Now();
    Store(m_oldDiamsGiftGrade, value);
}

void StorData::SetDiamsGiftEnd(int grade) {
    // Grades count from 1 and the list from 0, so grade 1 sets the first flag and grade 0 throws.
    m_DiamsGiftIsEnd.at(grade - 1) = true;
    SetData();
    EventCenter::Broadcast(MyEventType::LevelGiftEnd);
}

// The gift cells

int StorData::GiftGrade() {
    // Reading the grade can also raise and store it: a stored 2 becomes 4 once progress gives 4,
    // while a stored 5 stays. `std::clamp` needs `GetGiftGrade()` to be no more than
    // `GiftMaxCount`.
    const int reached = std::clamp(giftGrade, GetGiftGrade(), GiftMaxCount);
    if (reached != giftGrade) Store(giftGrade, reached);
    return giftGrade;
}

void StorData::SetGiftGrade(int value) {
    // The cap here is the last index of the gift list, one below the cap in `GiftGrade`.
    const int clamped = std::min(value, GiftMaxCount - 1);
    if (clamped != giftGrade) Store(giftGrade, clamped);
}

void StorData::OnBuy_Gift(int index) {
    m_GiftIsBuy.at(index) = true;
    // At grade 3, buying index 3 moves on to 4, while buying index 1 leaves the grade alone.
    if (index >= GiftGrade()) SetGiftGrade(GiftGrade() + 1);
    // Needed for the flag itself, as `SetGiftGrade` stores nothing when the grade does not change.
    SetData();
}

bool StorData::IsBuyGiftAll() const { return AllSet(m_GiftIsBuy); }

int StorData::CruuShowGift() {
    constexpr int kLast = GiftMaxCount - 1;
    // Until the last gift is reached and bought, the current grade is the one to show.
    if (GiftGrade() < kLast || !m_GiftIsBuy.at(kLast)) return GiftGrade();
    // Then it walks back to the nearest gift not yet bought: with the last two bought, that is the
    // third from the end. If all are bought it stops at 0, which `IsBuyGiftAll` tells apart.
    int index = kLast;
    while (index > 0 && m_GiftIsBuy.at(index)) --index;
    return index;
}

}  // namespace game
