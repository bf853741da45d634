#pragma once

#include "foundation/tables/base_content.h"
#include "shop/funds/reward_track.h"

namespace game {

/// The value fund's diamonds for the login day `Id`.
class ValuePropInfo : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int num = 0;
};

/// The value fund, whose rows open with the days on which the player has logged in, before the purchase too.
class ValueFundData : public RewardTrack {
public:
    std::string KEY() const override { return "ValueFundData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    std::string ProductId() const override;
    int RowCount() const override;
    int RowDiamonds(int id) const override;
    void ChangeState() override;

    /// Counts a new day.
    void SetSignin();
    int LogInDaysNum() const { return m_logInDaysNum; }

private:
    int m_logInDaysNum = 0;
};

}  // namespace game
