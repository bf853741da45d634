#pragma once

#include "equipment/model/equip_content_save.h"
#include "equipment/model/equip_txt.h"
#include "foundation/types/equip_to_player_info.h"

namespace engine {
class Sprite;
}

namespace game {

class SelectionEquipInfos;
class UIFXHander;

/// The pictures of an item's cell.
struct EquipUI {
    Shared<Sprite> bg;
    Shared<Sprite> icon;
    Shared<Sprite> qualityBg;
    Shared<Sprite> levelChunk;  ///< Never filled.
    Shared<Sprite> juBg;        ///< Behind the tier.
};

/// Every equipment rule. They work on the equipment manager's record and configuration.
namespace EquipTools {

using BagCells = std::vector<Shared<SelectionEquipInfos>>;

inline constexpr int kMaxStar = 79;
inline constexpr const char* ASSET_BGKEY = "UIAssets/Equips/Role/New/hero_img_5_";

// Lookups (equip_lookups.cpp). Each gives nothing when there is no match.

Shared<BaseSubclassType> GetEquipSubclassExist(const EquipTypeInfo& info, const std::string& SubclassType);
Shared<EquipInfos> GetEquipExist(const EquipList& infos, const Shared<EquipInfos>& equipInfos);
/// The last worn entry of that kind and slot id.
Shared<EquipUseInfo> GetEquipUse(AllEquipType allEquipType, int id = EquipUseInfo::kSlotId);
/// The first.
Shared<EquipUseInfo> GetEquipUseInfosByEquipType(AllEquipType allEquipType, int id = EquipUseInfo::kSlotId);
WornList GetEquipUseInfosByEquipTypeAndIncludeWhere(AllEquipType allEquipType, AllEquipType includeWhere,
                                                    int id = EquipUseInfo::kSlotId);
Shared<EquipUseInfo> GetEquipUseInfosByEquipTypeAndIncludeWhereAndSlot(AllEquipType allEquipType,
                                                                       AllEquipType includeWhere, int id, int slot);
/// The worn entries that are not jewel sockets.
WornList GetWornSlots();
/// Everything in the bag.
EquipList GetAllEquipInfos();
EquipList GetEquipsByType(AllEquipType type);
EquipList GetEquipsByTypeAndIncludeWhere(AllEquipType type, AllEquipType includeWhere);
int GetEquipCountByIndex(const std::string& i);
/// A new item of one of the eight subclasses that can drop.
Shared<EquipInfos> ToEquipData(const std::string& allEquip, int Grade, int Jurisdiction);
/// An item's row. Throws if it is missing, except for a jewel's.
Shared<EquipTxt> QualityToInfo(const Shared<EquipInfos>& equipInfos);
/// Logs and gives nothing if the subclass's table lacks the row.
Shared<EquipTxt> QualityToInfo(const std::string& SubclassType, EquipInfos& equipInfos);
inline Shared<EquipTxt> QualityToInfo(const std::string& SubclassType, const Shared<EquipInfos>& equipInfos) {
    return QualityToInfo(SubclassType, *equipInfos);
}

// Attribute lines and power (equip_lines.cpp)

Shared<game::EquipDataItem> GetEquipDataItem(int id, DataItemType itemType, float value);
void SetEquipDataItem(const Shared<game::EquipDataItem>& item, int id, DataItemType itemType, float value);
/// An item's base, star, reroll and suit lines, all new. `isValue` leaves out an incomplete suit, and `starAll` lists
/// the star lines that are not open yet.
EquipLines EquipDataItem(const Shared<EquipInfos>& equipInfos, bool isValue, bool starAll);
/// `baseValue` at the item's level.
int GetBaseDataInfo(int baseValue, const Shared<EquipInfos>& infos, float value = 0);
/// The value of the row's star line number `id`, counted from 0.
float StarDataItemValue(int starLevel, const Shared<EquipTxt>& txt, int id);
bool SuitSatisfy(const Shared<EquipInfos>& infos, const Shared<EquipSuitInfo>& equipSuitInfo);
bool SuitSatisfy(const Shared<EquipInfos>& infos, const std::string& suit, const std::string& self);
/// Merges the list by attribute, in place, and returns the same lines.
EquipLines AllDataItemSum(EquipLines& equipDatas);
/// The first list's lines, raised in place by the second's, then copies of the second's other lines.
EquipLines AllDataItemSum(const EquipLines& equipDatas, const EquipLines& _equipDatas);
/// Copies of the four base statistics, each raised by a percent line that is taken out of the list.
EquipLines GetBaseDataItem(EquipLines& equipDatas);
/// Merges `dataItems` in place. Without `baseValue` the hero's own critical damage does not count.
int GetPowerValue(EquipLines& dataItems, bool isAddPercent, bool baseValue);
inline int GetPowerValue(EquipLines&& dataItems, bool isAddPercent, bool baseValue) {
    return GetPowerValue(dataItems, isAddPercent, baseValue);
}
/// The summed lines of everything worn, jewels included.
EquipLines GetUseEquipAllInfo();
/// Removes the lines that are not locked.
void ClearDataItem(EquipLines& dataItems);

// How an item looks (equip_looks.cpp)

void GetTxtColor(int i, Color& txt, Color& outline);
/// Just the text's colour for that quality.
Color GetTxtColor(int i);
EquipUI GetEquipUIAsset(const Shared<EquipInfos>& infos);
/// The glow of qualities 4 and 5, and nothing below.
Shared<UIFXHander> GetGradeUIFX(const Shared<EquipInfos>& equip, int layer, Ref<SceneObject> parent, float _scale = 1,
                                const std::string& _layer = {});
/// Only for qualities 4 and 5: any other asks for an effect without a name.
Shared<UIFXHander> GetGradeUIFX(int quality, int layer, Ref<SceneObject> parent, float _scale = 1,
                                const std::string& _layer = {});

// Levels, stars and rerolls (equip_upgrades.cpp). None of these spends anything.

/// The gold from `level` to the next.
std::int64_t GetUpgradeLevel(int level);
std::int64_t GetUpgradeLevel(const Shared<EquipInfos>& infos, int num);
/// The gold for `AllUseEquipUpgrade`.
std::int64_t GetUpgradeConsume();
/// Gives a level to every slot that is below the account's. Returns whether there was one.
bool AllUseEquipUpgrade();
/// 0 to 8: ten stars make a grade.
int GetStarGrade(int starLevel);
/// The gems for the item's next star.
int GetUpgradeStar(const Shared<EquipInfos>& infos);
/// In percent. Nothing is drawn against it.
int GetUpStarOdds(const Shared<EquipUseInfo>& equip);
/// Gives the slot a star; always true.
bool IsUpgradeStarSucceed(const Shared<EquipUseInfo>& equip);
/// The gems for a reroll.
int GetRecoin(const Shared<EquipInfos>& infos);
/// Draws the unlocked reroll lines anew, among the attributes that the item does not have now.
void SetRecoin(EquipInfos& equipInfos);
inline void SetRecoin(const Shared<EquipInfos>& equipInfos) { SetRecoin(*equipInfos); }

// Wearing (equip_wearing.cpp)

/// Moves `targetInfo` from the bag into a slot, and a copy of `equip`, which is worn there or nothing, into the bag.
Shared<EquipInfos> ChangeEquipUse(Shared<EquipInfos> equip, Shared<EquipInfos> targetInfo, AllEquipType allEquipType,
                                  int id = EquipUseInfo::kSlotId);
/// The same for socket `slot` of the worn item of kind `allEquipType`.
Shared<EquipInfos> ChangeEquipUseJewel(Shared<EquipInfos> equip, Shared<EquipInfos> targetInfo,
                                       AllEquipType allEquipType, int slot, int id = EquipUseInfo::kSlotId);
/// Announces each item, but no jewel, to the manager's `changeEquip`.
void ChangeUse(WornList equips);
/// The account level that a tier needs.
int GetNeededLevel(int tier);
bool IsMayUse(const Shared<EquipInfos>& equipInfos);
EquipToPlayerInfo GetPlayerWeaponType();

// The bag (equip_bag.cpp)

/// The gems that decomposing these yields.
void GetDecompose(const BagCells& equips, int& gem);
void RemoveEquips(BagCells equips);
/// Sorts by tier, then quality, with weapons first.
void GetEquip(BagCells& all);

// Each reports the seven-day tasks that six worn entries fulfil (equip_tasks.cpp).

void AchievementLevel(int value = 0);
void AchievementStar(int value = 0);
void AchievementJu(int value = 0);
void AchievementInlay();

}  // namespace EquipTools

}  // namespace game
