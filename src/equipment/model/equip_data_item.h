#pragma once

#include <string>
#include <vector>

#include "foundation/tables/base_content.h"
#include "foundation/types/equip_types.h"

namespace game {

/// The ids of the attribute entries.
namespace attribute {
inline constexpr int kHp = 10001;
inline constexpr int kDefense = 10002;
inline constexpr int kAtk = 10003;
inline constexpr int kAtkSpeed = 10004;  ///< Seconds per shot. The last of the four base statistics.
inline constexpr int kAtkPercent = 10005;
inline constexpr int kHpPercent = 10006;
inline constexpr int kDefensePercent = 10007;
inline constexpr int kCritOdds = 10008;
inline constexpr int kCritAtk = 10009;
inline constexpr int kHemophagia = 10010;
inline constexpr int kEvade = 10011;
inline constexpr int kReduceAtk = 10012;
inline constexpr int kAddAtk = 10013;
inline constexpr int kBreakDefense = 10014;
inline constexpr int kReturnAtk = 10015;
inline constexpr int kGold = 10016;
inline constexpr int kEquip = 10017;
inline constexpr int kGun = 10018;
inline constexpr int kElectricity = 10019;
inline constexpr int kDarts = 10020;
inline constexpr int kSkill = 10021;

/// The critical damage, in percent, that the hero has without any help.
inline constexpr float kOwnCritAtk = 150;
}  // namespace attribute

/// What an attribute means and what it is worth. Saved lines carry copies, so compare entries by `Id` or `type`.
class EquipDataentryTxt : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;
    void Describe(Fields& fields);

    bool isPercent = false;
    std::string showName;  ///< A text key.
    std::string type;      ///< The statistic that it raises; a flat entry shares it with its percent entry.
    float powerRatio = 0;  ///< Combat power per unit of value.
};

/// One attribute line of an item, a fashion, the realm or the hero.
class EquipDataItem {
public:
    void Describe(Fields& fields);

    int Id() const { return dataentryTxt->Id; }
    /// A new line like this one, but without `iQuality`.
    Shared<EquipDataItem> Copy() const;

    Shared<EquipDataentryTxt> dataentryTxt = {};
    DataItemType dataItemType = DataItemType::Default;
    bool isFuse = false;  ///< A jewel's line, shown under its host.
    float value = 0;
    bool isLock = false;  ///< It survives a reroll.
    int iQuality = 0;     ///< The quality of the jewel behind a `FuseData` line.
};

/// Lines are shared and changed in place, and their order matters to every merge.
using EquipLines = std::vector<Shared<EquipDataItem>>;

/// A new list of new lines.
EquipLines CopyLines(const EquipLines& lines);

}  // namespace game
