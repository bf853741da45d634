#pragma once

#include <string>

#include "foundation/prelude.h"
#include "foundation/types/drop_type.h"
#include "foundation/types/item_type.h"

namespace game {

class EquipInfos;
class EquipItemInfo;
class PropItem_New;

/// Grants and shows rewards. A reward is a kind and a name: a prop's code, "Gun_4_2" (subclass, quality and tier) for
/// equipment, a fashion's id, or a jewel's index such as "A7".
namespace ItemTools {

using ItemType = game::ItemType;

// The codes of the currencies
inline constexpr const char* JingYan = "JingYan";        ///< Account experience.
inline constexpr const char* JinBi = "JinBi";            ///< Gold.
inline constexpr const char* ZuanShi = "ZuanShi";        ///< Diamonds.
inline constexpr const char* BaoShi = "BaoShi";          ///< Gems.
inline constexpr const char* YiNeng = "YiNeng";          ///< Cultivation, shown as essence.
inline constexpr const char* TiLi = "TiLi";              ///< Stamina.
inline constexpr const char* TianFu = "TianFu";          ///< Talent energy.
inline constexpr const char* JueXingShi = "JueXingShi";  ///< Awakening stones.

// The codes of the props
inline constexpr const char* FuHuo = "FuHuo";      ///< Revive token.
inline constexpr const char* YaoShi1 = "YaoShi1";  ///< Key to the ordinary chest.
inline constexpr const char* YaoShi2 = "YaoShi2";  ///< Key to the advanced chest.
inline constexpr const char* YaoJi1 = "YaoJi1";    ///< Potions.
inline constexpr const char* YaoJi2 = "YaoJi2";
inline constexpr const char* YaoJi3 = "YaoJi3";
inline constexpr const char* YaoJi4 = "YaoJi4";
inline constexpr const char* BaoXiang1 = "BaoXiang1";  ///< Equipment chests.
inline constexpr const char* BaoXiang2 = "BaoXiang2";
inline constexpr const char* TangGuo = "TangGuo";  ///< Festival coins: candy, pumpkin and ghost.
inline constexpr const char* NanGua = "NanGua";
inline constexpr const char* YouLing = "YouLing";
inline constexpr const char* TianFuQiu1 = "TianFuQiu1";  ///< Talent orbs.
inline constexpr const char* TianFuQiu2 = "TianFuQiu2";
inline constexpr const char* TianFuQiu3 = "TianFuQiu3";
inline constexpr const char* RongHeBaoXiang1 = "RongHeBaoXiang1";  ///< Jewel chests.
inline constexpr const char* RongHeBaoXiang2 = "RongHeBaoXiang2";
inline constexpr const char* RongHeBaoXiang3 = "RongHeBaoXiang3";
inline constexpr const char* JueXingShiBao = "JueXingShiBao";  ///< A bag of awakening stones.

/// Grants a reward, and with `isShow` queues it for the rewards popup. `from` names a member of `MoneyFrom` for gold
/// and of `DiamondFrom` for diamonds.
void AddAward(ItemType itemsType, const std::string& name, int num, const std::string& from, bool isShow);
/// Opens the rewards popup if anything is queued.
void ShowPendingAwards();

/// Shows a reward in a cell. In the bag (`isPacksack`) its count has no "x"; `isShowX2` marks doubled gold and
/// experience.
void SetAwardItemValue(Ref<PropItem_New> PropItem, ItemType itemType, const std::string& name, int num,
                       bool isPacksack = false, int fxLayer = 0, bool isCanClick = true, bool isShowX2 = false);

/// `None` for a drop that is no reward.
ItemType DropNameToType(DropType d);
/// The grade that a prop has if it is granted now.
int GetPropGrade(const std::string& name);

/// A new item from a name such as "Gun_4_2".
Shared<EquipInfos> MakeEquip(const std::string& name);
Shared<EquipInfos> MakeJewel(const std::string& index);
/// "Equip_Weapon_Gun_4_2": the key under which equal items share a cell.
std::string EquipToType(const Shared<EquipInfos>& infos);

/// The pieces of such a key.
struct EquipKey {
    explicit EquipKey(const std::string& key);

    std::string kind;
    std::string subclass;
    int quality;
    int tier;
};

// Pictures

/// The quality in which every fashion is framed.
inline constexpr int kFashionQuality = 4;

/// For props and fashion.
std::string GetItemBG_Path(ItemType itemType, const std::string& itemName);
/// For props, fashion and jewels.
std::string GetItemIcon_Path(ItemType itemType, const std::string& itemName);
/// Fills in the pictures and the tier of a queued item or jewel.
void SetEquip(EquipItemInfo& infos);

}  // namespace ItemTools

}  // namespace game
