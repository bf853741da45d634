#pragma once

#include "progression/events/diamond_event_data.h"

namespace game {

/// The saved state of the theme event. It keeps no time, and hears no event: its totals grow only when it is told.
class ActivityThemeData : public DiamondEventData {
public:
    std::string KEY() const override { return "ActivityThemeData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    /// Counts a purchase of the pack with the id `index` + 1.
    void OnCliam_Exchange(int index);
    /// Puts every pack on sale again.
    void ResetBuyCount();
    /// Lit until the first pack has been bought.
    bool CheckRedTips_3() override;

    const std::vector<int>& BuyCount() const { return m_BuyCount; }

private:
    Ladder RechargeLadder() const override;
    Ladder SpendingLadder() const override;

    std::vector<int> m_BuyCount;
};

}  // namespace game
