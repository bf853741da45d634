#pragma once

#include "foundation/tables/base_content.h"
#include "shop/funds/reward_track.h"

namespace game {

/// Diamonds for reaching an account level: a row of the growth fund, or of the store's level-up gift.
class GrowUpPropInfo : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int unlockLevel = 0;
    int num = 0;
};

/// The growth fund, whose rows open with the account's level.
class GrowUpFundData : public RewardTrack {
public:
    std::string KEY() const override { return "GrowUpFundData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    std::string ProductId() const override;
    int RowCount() const override;
    int RowDiamonds(int id) const override;
    void ChangeState() override;

    /// After a level-up.
    void SetSignin(int level);

private:
    void AfterGameConfigLoaded();
};

}  // namespace game
