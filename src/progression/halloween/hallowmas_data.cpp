/*
 * Runs the week of the event on a saved start time, an end flag and a trade counter for each
 * exchange. Init either starts the week or closes it, and subscribes to diamond and coin events
 * that feed the totals and the badges. The two ladders tell the base class how many tiers there
 * are, what each one needs and which badge it lights. Once the end flag is set, Init does nothing
 * more and the exchange badge is no longer touched.
 */
#include "progression/halloween/hallowmas_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/date_time_tools.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "progression/halloween/halloween_configs.h"
#include "progression/red_points/red_point_path.h"

namespace game {

namespace {

constexpr std::int64_t kEventSeconds = 7 * kSecondsPerDay;
constexpr const char* kNotStartedKey = "HallowmasDataTheFirst";

}  // namespace

void HallowmasData::Describe(Fields& fields) {
    fields("m_startTime", m_startTime);
    fields("m_IsHallownasEnd", m_IsHallownasEnd);
    DiamondEventData::Describe(fields);
    fields("m_ExchangeCount", m_ExchangeCount);
}

void HallowmasData::Init() {
    if (m_IsHallownasEnd) return;
    SizeLists(m_ExchangeCount, ContentManager::Instance().DicHalloweenConvertConfig.Size());
    EventCenter::Addlistener(MyEventType::RechargeDiamonds, this, &HallowmasData::AddRechargeNum);
    EventCenter::Addlistener(MyEventType::UseDiamonds, this, &HallowmasData::AddUseDiamsNum);
    EventCenter::Addlistener(MyEventType::HallowmasCionsChange, this, &HallowmasData::OnCoinsChange);
    EventCenter::Addlistener(MyEventType::AfterGameConfigLoaded, this, &HallowmasData::CheckAllRedTips);

    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    // The flag defaults to true, so a player without a saved value counts as not started.
    if (SaveDataManager::GetBool(kNotStartedKey, true)) {
        SetStartTime(now);
        SaveDataManager::SetBool(kNotStartedKey, false);
    } else if (std::abs(now - m_startTime) >= kEventSeconds) {
        SetIsHallownasEnd(true);
    }
}

// Only counts the trade. The caller has to check the stock and the price beforehand, and to move
// the items.
void HallowmasData::OnCliam_Exchange(int index) {
    ++m_ExchangeCount.at(index);
    CheckRedTips_3();
    SetData();
}

bool HallowmasData::CheckRedTips_3() {
    if (m_IsHallownasEnd) return false;
    // The smaller of the two sizes, so that neither the saved counters nor the table is read past
    // its end if their lengths differ.
    const int exchanges = std::min(Count(m_ExchangeCount), ContentManager::Instance().DicHalloweenConvertConfig.Size());
    for (int i = 0; i < exchanges; ++i) {
        const Shared<HalloweenConvertConfig> exchange = ContentHelp::FinDicDicHalloweenConvertConfig(i + 1);
        // One exchange with trades left and a payable price is enough. With a limit of 3, a
        // counter of 2 still qualifies and a counter of 3 does not.
        if (m_ExchangeCount.at(i) < exchange->exchangeCount && exchange->IsAffordable()) {
            return SetBadge(RedPointPath::Hallowmas_3, true);
        }
    }
    return SetBadge(RedPointPath::Hallowmas_3, false);
}

void HallowmasData::CheckAllRedTips() {
    CheckRedTips_1();
    CheckRedTips_2();
    CheckRedTips_3();
}

void HallowmasData::SetStartTime(std::int64_t value) {
    m_startTime = value;
    SetData();
}

std::int64_t HallowmasData::SecondsLeft() const {
    // Can reach 0 while the end flag is still false, as the clock is compared with the week only
    // in Init.
    return std::max<std::int64_t>(0, m_startTime + kEventSeconds - TimeStampTimerManager::GetTimeStamp());
}

void HallowmasData::SetIsHallownasEnd(bool value) {
    m_IsHallownasEnd = value;
    if (value) EventCenter::Broadcast(MyEventType::HallowmasEnd);
    SetData();
}

DiamondEventData::Ladder HallowmasData::RechargeLadder() const {
    return {ContentManager::Instance().DicHalloweenRechargeConfig.Size(),
            [](int id) { return ContentHelp::FinDicHalloweenRechargeConfig(id)->targetNum; },
            RedPointPath::Hallowmas_1};
}

DiamondEventData::Ladder HallowmasData::SpendingLadder() const {
    return {ContentManager::Instance().DicHalloweenConsumeConfig.Size(),
            [](int id) { return ContentHelp::FinDicHalloweenConsumeConfig(id)->targetNum; }, RedPointPath::Hallowmas_2};
}

}  // namespace game
