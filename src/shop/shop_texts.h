#pragma once

#include "foundation/localisation/text_keys.h"

/// The keys of content/ConfigTable/Language.d/shop.table that code uses.
namespace game::text {

// Purchases and videos
inline constexpr int kPurchaseFailed = 1030;
inline constexpr int kNoVideo = 10249;
inline constexpr int kFreeByVideo = 530;
inline constexpr int kDiamondBonus = 1016;  ///< {0} percent.
inline constexpr int kTopUpFor = 9012;      ///< {0} price.

// Spending diamonds
inline constexpr int kBuyGoldTitle = 69;
inline constexpr int kBuyGoldQuestion = 68;  ///< {0} diamonds, {1} gold.
inline constexpr int kNoStaminaPurchasesLeft = 72;
inline constexpr int kMarketNeedsDiamonds = 73;
inline constexpr int kBuyGoodTitle = 10523;
inline constexpr int kBuyGoodQuestion = 10524;  ///< {0} diamonds.
inline constexpr int kFreeRefresh = 1050;

// Chests
inline constexpr int kAdvancedChest = 1008;  ///< {0} box level.
inline constexpr int kFreeChest = 1025;
inline constexpr int kPassPrice = 1039;  ///< {0} diamonds.
inline constexpr int kTimesTen = 1040;

// Gifts and tracks
inline constexpr int kSeasonEndsIn = 11;
inline constexpr int kBattlePassHelp = 10071;
inline constexpr int kSpeedUpInfo = 10502;  ///< {0} an amount of gold.
inline constexpr int kFashionSkill = 10426;
inline constexpr int kGiftPrice = 1018;  ///< {0} currency sign.
inline constexpr int kGiftTips = 1021;   ///< {0} grade, {1} `GiftCondition`.
constexpr int GiftCondition(int index) { return 9017 + index; }

}  // namespace game::text
