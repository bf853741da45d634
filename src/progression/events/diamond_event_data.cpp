/*
 * Keeps two running diamond totals, one for buying and one for spending, with a claimed flag per
 * tier. Adding diamonds or claiming a tier changes the record first, then recomputes that tab's
 * badge, then calls SetData. The derived class supplies both ladders, so one check serves both
 * tabs.
 */
#include "progression/events/diamond_event_data.h"

#include "progression/red_points/red_point_manager.h"

namespace game {

void DiamondEventData::Describe(Fields& fields) {
    fields("m_RechargeDiamsNum", m_RechargeDiamsNum);
    fields("m_Recharge_IsClaim", m_Recharge_IsClaim);
    fields("m_UseDiamsNum", m_UseDiamsNum);
    fields("m_Use_IsClaim", m_Use_IsClaim);
}

void DiamondEventData::SizeLists(std::vector<int>& counts, int rowCount) {
    bool hasGrown = false;
    // Filling an empty list is first-time setup and does not count as growth; lengthening a list
    // that had entries, say from 5 flags to 7, makes SetData run. Nothing is ever shortened, so
    // existing flags keep their tiers.
    const auto topUp = [&hasGrown](auto& list, int size) {
        if (Count(list) >= size) return;
        hasGrown |= !list.empty();
        list.resize(size);
    };
    topUp(m_Recharge_IsClaim, RechargeLadder().tierCount);
    topUp(m_Use_IsClaim, SpendingLadder().tierCount);
    topUp(counts, rowCount);
    if (hasGrown) SetData();
}

void DiamondEventData::AddRechargeNum(int count) {
    if (HasEnded()) return;
    m_RechargeDiamsNum += count;
    CheckRedTips_1();
    SetData();
}

void DiamondEventData::AddUseDiamsNum(int count) {
    if (HasEnded()) return;
    m_UseDiamsNum += count;
    CheckRedTips_2();
    SetData();
}

void DiamondEventData::OnCliam_RechargeDiams(int index) {
    m_Recharge_IsClaim.at(index) = true;
    CheckRedTips_1();
    SetData();
}

void DiamondEventData::OnCliam_UseDiams(int index) {
    m_Use_IsClaim.at(index) = true;
    CheckRedTips_2();
    SetData();
}

bool DiamondEventData::CheckRedTips_1() {
    return CheckLadder(RechargeLadder(), m_Recharge_IsClaim, m_RechargeDiamsNum);
}

bool DiamondEventData::CheckRedTips_2() { return CheckLadder(SpendingLadder(), m_Use_IsClaim, m_UseDiamsNum); }

bool DiamondEventData::CheckLadder(const Ladder& ladder, const std::vector<bool>& claimed, int total) const {
    if (HasEnded()) return false;
    // Flag 0 is checked against targetOf(1). With targets 100 and 300, a total of 250 and flag 0
    // set, no tier is claimable and the badge goes out.
    for (int i = 0; i < std::min(Count(claimed), ladder.tierCount); ++i) {
        if (!claimed.at(i) && ladder.targetOf(i + 1) <= total) return SetBadge(ladder.redPoint, true);
    }
    return SetBadge(ladder.redPoint, false);
}

bool DiamondEventData::SetBadge(const char* redPoint, bool on) {
    RedPointManager::Instance().SetPoint(redPoint, on);
    return on;
}

}  // namespace game
