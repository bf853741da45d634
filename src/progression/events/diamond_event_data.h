#pragma once

#include <vector>

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// Base of the theme and Halloween records: two ladders of tiers, for the diamonds bought and for those spent.
/// Flag i belongs to the tier with the id i + 1.
class DiamondEventData : public UserPersistenBase {
public:
    void Describe(Fields& fields) override;

    void AddRechargeNum(int count);
    void AddUseDiamsNum(int count);
    // These only mark the tier; the caller grants it.
    void OnCliam_RechargeDiams(int index);
    void OnCliam_UseDiams(int index);

    // Each switches the badge of one tab, and returns whether it is lit.
    bool CheckRedTips_1();
    bool CheckRedTips_2();
    virtual bool CheckRedTips_3() = 0;

    int RechargeDiamsNum() const { return m_RechargeDiamsNum; }
    const std::vector<bool>& Recharge_IsClaim() const { return m_Recharge_IsClaim; }
    int UseDiamsNum() const { return m_UseDiamsNum; }
    const std::vector<bool>& Use_IsClaim() const { return m_Use_IsClaim; }

protected:
    /// What tells one event's ladder from another's.
    struct Ladder {
        int tierCount;
        int (*targetOf)(int id);
        const char* redPoint;
    };

    virtual Ladder RechargeLadder() const = 0;
    virtual Ladder SpendingLadder() const = 0;
    /// After the end the totals and the badges stay as they are.
    virtual bool HasEnded() const { return false; }

    /// Gives every tier a flag, and each of the third tab's rows an entry in `counts`.
    void SizeLists(std::vector<int>& counts, int rowCount);
    static bool SetBadge(const char* redPoint, bool on);

private:
    bool CheckLadder(const Ladder& ladder, const std::vector<bool>& claimed, int total) const;

    int m_RechargeDiamsNum = 0;
    std::vector<bool> m_Recharge_IsClaim;
    int m_UseDiamsNum = 0;
    std::vector<bool> m_Use_IsClaim;
};

}  // namespace game
