#pragma once

#include "progression/events/diamond_event_data.h"

namespace game {

/// The saved state of the Halloween event, which runs for a week from its first set-up. The account does not load it:
/// whoever offers the event calls `LoadInto(Account().HallowmasData)` first.
class HallowmasData : public DiamondEventData {
public:
    std::string KEY() const override { return "Hallowmas"; }
    void Describe(Fields& fields) override;
    /// Starts the event, or ends it when its week is over. Nothing else ends it.
    void Init() override;

    /// Counts a trade of the exchange with the id `index` + 1.
    void OnCliam_Exchange(int index);
    /// Lit while some trade can be made.
    bool CheckRedTips_3() override;

    std::int64_t StartTime() const { return m_startTime; }
    void SetStartTime(std::int64_t value);
    /// Never below 0.
    std::int64_t SecondsLeft() const;
    bool IsHallownasEnd() const { return m_IsHallownasEnd; }
    void SetIsHallownasEnd(bool value);
    const std::vector<int>& ExchangeCount() const { return m_ExchangeCount; }

private:
    Ladder RechargeLadder() const override;
    Ladder SpendingLadder() const override;
    bool HasEnded() const override { return m_IsHallownasEnd; }
    void OnCoinsChange() { CheckRedTips_3(); }
    void CheckAllRedTips();

    std::int64_t m_startTime = 0;
    bool m_IsHallownasEnd = false;
    std::vector<int> m_ExchangeCount;
};

}  // namespace game
