#pragma once

#include "equipment/model/equip_data_item.h"

namespace game {

/// A line that a reroll can draw.
struct EquipRecoinInfo {
    Shared<EquipDataItem> recoin;
    int odds = 0;  ///< Its weight, in tenths.
};

/// The lines that an item gives while all the subclasses in `suit` are worn at its tier.
struct EquipSuitInfo {
    EquipLines itemInfos;
    std::vector<std::string> suit;
};

/// The row of one item, by subclass, tier and quality, or of one jewel.
class EquipTxt : public BaseContent {
public:
    static constexpr int IdOf(int tier, int quality) { return 1000 + 10 * tier + quality; }

    /// Needs the equipment manager's attribute entries.
    void FormatTxtData(const RowData& rowData) override;

    std::string name;  ///< A text key.
    int Hp = 0;
    int Atk = 0;
    int Defense = 0;
    float AtkSpeed = 0;
    std::vector<int> starInfos;  ///< The attribute of each star line.
    std::vector<EquipRecoinInfo> recoin;
    int upgradeStar = 0;
    float upgradeStarDiff = 0;
    int recoinExpend = 0;
    std::vector<float> addStarBaseValue;
    std::vector<float> addStarDiff;
    std::string tips;  ///< A text key, or empty.
    Shared<EquipSuitInfo> suit;

    // Jewels only; see `EquipInfos`.
    std::string strSwear;
    std::string strUIIconPath;
    std::string strConfigIndex;
    std::string strNextLevelConfigIndex;
    int iJurisdiction = -1;
    int iQuality = -1;
    std::string strModelName;
    float fBaoJi = 0;
    float fXiXue = 0;
    float fDuoShan = 0;

private:
    void ReadRerollCandidates(const RowData& rowData);
    void ReadJewelColumns(const RowData& rowData);
    void ReadSuit(const RowData& rowData);
};

/// The prices and growth of ten levels and ten stars. Band 1 covers 1 to 10.
class EquipUpgradeAddConfig : public BaseContent {
public:
    static constexpr int kBandSize = 10;

    void FormatTxtData(const RowData& rowData) override;

    int levelPrice = 0;
    float levelAddition = 0;  ///< Percent of the base values per level.
    int starPrice = 0;
    float starAddition = 0;  ///< Percent of the first star line per star.
};

}  // namespace game
