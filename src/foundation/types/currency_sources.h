#pragma once

#include "engine/core/enum.h"

namespace game {

/// Where gold came from. Analytics report the members of these four by name.
NAMED_ENUM(MoneyFrom, UnKnow, Debug, DiamondBuy, GameOver, StoreDiamondBuy, Resolve, AchievementDialog,
           FirstTopUpDialog, LiBao, WarMakesAwardItemCom_L, WarMakesAwardItemCom_R, OffLineDialog, SigninDialog,
           StoreDialogBox, YouLing, NanGua, TangGuo, HallowmasUIWindow, ActivityThemeUIWindow, Activity7DaysWindow,
           None);

/// What gold was spent on.
NAMED_ENUM(UseMoneyTo, UnKnow, UpgradeEquip, UpgradeArsenal, EaterItem, ArmDealerBuyEquip, Telent);

/// Where diamonds came from.
NAMED_ENUM(DiamondFrom, UnKnow, Editor, Store_1, GameOver, UserLevelUpgrade, AchievementDialog, FirstTopUpDialog, LiBao,
           WarMakesAwardItemCom_L, WarMakesAwardItemCom_R, OffLineDialog, SigninDialog, StoreDialogBox, ChaoZhiJiJin,
           ChengZhangJiJin, HallowmasUIWindow, ActivityThemeUIWindow, Activity7DaysWindow, LevelUpGift);

/// What diamonds were spent on.
NAMED_ENUM(UseDiamondTo, UnKnow, AdvancedEquip, Resurgence, ArmDealerBuyEquip, StoreBuyGold, StoreBuyBox, StoreHeiShi,
           Bizarrerie, BuyPower, BuyGolds, ResetBuff, OffLineDouble, BuyFashion, TalentReset, NpcBuff, HeCheng);

}  // namespace game
