/*
 * Adds purchase counts for the packs to the diamond totals of its base class, and hands that class
 * the targets of the two ladders of tiers. Pack ids start at 1 and the list at 0, so the pack with
 * id 3 is counted at index 2. A change to the counts is saved with `SetData`.
 */
#include "progression/theme_event/activity_theme_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "progression/red_points/red_point_path.h"
#include "progression/theme_event/theme_configs.h"

namespace game {

void ActivityThemeData::Describe(Fields& fields) {
    DiamondEventData::Describe(fields);
    fields("m_BuyCount", m_BuyCount);
}

void ActivityThemeData::Init() { SizeLists(m_BuyCount, ContentManager::Instance().DicPackConfig.Size()); }

void ActivityThemeData::OnCliam_Exchange(int index) {
    ++m_BuyCount.at(index);
    // The badge depends on the first pack alone, so the other packs need no new check.
    if (index == 0) CheckRedTips_3();
    SetData();
}

void ActivityThemeData::ResetBuyCount() {
    m_BuyCount.assign(ContentManager::Instance().DicPackConfig.Size(), 0);
    SetData();
    CheckRedTips_3();
    // Comes last, so that a listener that redraws the packs reads the zeroed counts.
    EventCenter::Broadcast(MyEventType::RefreshActivityView);
}

// `at(0)` throws on an empty list, so the pack table needs at least one row.
bool ActivityThemeData::CheckRedTips_3() { return SetBadge(RedPointPath::ActivityTheme_3, m_BuyCount.at(0) == 0); }

DiamondEventData::Ladder ActivityThemeData::RechargeLadder() const {
    return {ContentManager::Instance().DicRechargeConfig.Size(),
            [](int id) { return ContentHelp::FinDicRechargeConfig(id)->targetNum; }, RedPointPath::ActivityTheme_1};
}

DiamondEventData::Ladder ActivityThemeData::SpendingLadder() const {
    return {ContentManager::Instance().DicConsumeConfig.Size(),
            [](int id) { return ContentHelp::FinDicConsumeConfig(id)->targetNum; }, RedPointPath::ActivityTheme_2};
}

}  // namespace game
