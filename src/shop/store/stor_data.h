#pragma once

#include "foundation/types/item_type.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

/// What the store remembers. Times are corrected Unix seconds, with 0 for never. Every setter stores the record.
class StorData : public UserPersistenBase {
public:
    /// A good of the black market.
    struct HeiShiDate {
        void Describe(Fields& fields);

        std::string name;
        ItemType itemType = ItemType::None;
        int count = 0;
        int price = 0;  ///< In diamonds.
        bool isBuy = false;
    };

    /// The number of level gifts.
    static constexpr int GiftMaxCount = 6;
    /// The saved record's entry for the box level at the last draw of the black market.
    static constexpr const char* kMarketLevelKey = "StoreBoxJurisdiction";

    std::string KEY() const override { return "StorData"; }
    void Describe(Fields& fields) override;
    void Init() override;

    bool IsNoAds() const { return m_isNoAds; }
    void SetNoAds() { Store(m_isNoAds, true); }

    // When each was last had for free
    std::int64_t StartTime_box1() const { return startTime1; }
    void SetStartTime_box1(std::int64_t value) { Store(startTime1, value); }
    std::int64_t StartTime_box2() const { return startTime2; }
    void SetStartTime_box2(std::int64_t value) { Store(startTime2, value); }
    std::int64_t StartTime_HeiShi() const { return startTime3; }
    void SetStartTime_HeiShi(std::int64_t value) { Store(startTime3, value); }
    std::int64_t StartTime_BuyDiams() const { return m_startTime_BuyDiams; }
    void SetStartTime_BuyDiams(std::int64_t value) { Store(m_startTime_BuyDiams, value); }

    // The black market
    const std::vector<HeiShiDate>& HeiShiItemsDate() const { return m_HeiShiItemsDate; }
    void SetHeiShiIsBuy(int id) { Store(m_HeiShiItemsDate.at(id).isBuy, true); }
    /// Draws six different goods, at least four of them equipment.
    void RandomStore();

    // The speed-up, which doubles the gold and experience for clearing a level
    bool IsSpeedUpEnd() const;
    std::int64_t EndTime_SpeedUp() const { return endTime_SpeedUp; }
    /// Starts it, or makes a running one last longer.
    void AddEndTime_SpeedUp(std::int64_t seconds);

    // The level-up gift: bought once, and claimed row by row at account levels
    bool IsBuylevelUpGift() const { return m_IsBuylevelUpGift; }
    void SetIsBuylevelUpGift(bool value) { Store(m_IsBuylevelUpGift, value); }
    const std::vector<bool>& IsClaimlevelUpGift() const { return m_IsClaimlevelUpGift; }
    void SetClaimlevelUpGift(int index);
    bool IsEndlevelUpGift() const;

    // The level gifts: one timed offer for each grade of progress, from 1
    /// The grade that the player's progress has earned; 0 before the first.
    int GetGiftGrade() const;
    /// The highest grade that has been offered.
    int OldDiamsGiftGrade() const { return m_oldDiamsGiftGrade; }
    /// Starts that grade's offer now.
    void SetOldDiamsGiftGrade(int value);
    std::int64_t StartTime_DiamsGift() const { return m_startTime_DiamsGift; }
    const std::vector<bool>& DiamsGiftIsEnd() const { return m_DiamsGiftIsEnd; }
    /// Whether the last grade's offer is over.
    bool IsDiamsGiftEnd() const { return m_DiamsGiftIsEnd.at(GiftMaxCount - 1); }
    void SetDiamsGiftEnd(int grade);

    // The same gifts as cells, by index from 0
    const std::vector<bool>& GiftIsBuy() const { return m_GiftIsBuy; }
    /// Catches up with the player's progress first.
    int GiftGrade();
    void SetGiftGrade(int value);
    void OnBuy_Gift(int index);
    bool IsBuyGiftAll() const;
    /// The cell to show.
    int CruuShowGift();

    int m_oldDiamsGiftGrade = 0;
    int giftGrade = 0;
    std::vector<bool> m_GiftIsBuy;
    std::vector<bool> m_DiamsGiftIsEnd;
    bool m_isNoAds = false;
    std::int64_t startTime1 = 0;
    std::int64_t startTime2 = 0;
    std::int64_t startTime3 = 0;
    std::vector<HeiShiDate> m_HeiShiItemsDate;
    std::int64_t m_startTime_DiamsGift = 0;
    std::int64_t endTime_SpeedUp = 0;
    bool m_IsBuylevelUpGift = false;
    std::vector<bool> m_IsClaimlevelUpGift;
    std::int64_t m_startTime_BuyDiams = 0;

private:
    template <class T>
    void Store(T& field, T value) {
        field = value;
        SetData();
    }
};

}  // namespace game
