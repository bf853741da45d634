#pragma once

/// The keys of the equipment screens' texts, which are in content/ConfigTable/Language.d/equipment_screens.table.
namespace game::text {

// An item's details
inline constexpr int kEmptySocket = 510;
inline constexpr int kSuitOff = 511;
inline constexpr int kSuitOn = 512;
inline constexpr int kUsableFromLevel = 515;
inline constexpr int kWear = 516;
inline constexpr int kRequiredLevel = 517;
inline constexpr int kNumberOwned = 518;
inline constexpr int kEnhanceItem = 10024;
inline constexpr int kUseProp = 10189;
inline constexpr int kJewelFits = 10357;
inline constexpr const char* kHostKindPrefix = "1035";  ///< The number of an `AllEquipType` completes the key.

// The kinds of attribute lines
inline constexpr int kBaseLines = 10037;
inline constexpr int kOtherLines = 10100;
inline constexpr int kRerollLines = 10102;
inline constexpr int kJewelLines = 10103;
inline constexpr int kSuitLines = 10104;
inline constexpr int kStarLines = 10105;

// Enhancing
inline constexpr int kLevelAll = 519;
inline constexpr int kLevelOne = 520;
inline constexpr int kAddStar = 521;
inline constexpr int kKeepNewLines = 522;
inline constexpr int kKeepOldLines = 523;
inline constexpr int kSecondStarLineLocked = 524;
inline constexpr int kThirdStarLineLocked = 525;
inline constexpr int kHighestStar = 526;
inline constexpr int kRerollAction = 10106;
inline constexpr int kSocketOpensAt = 9003;  ///< {0} account level.
inline constexpr int kAddJewel = 10256;
/// For a grade from 0 to 8; {0} is the star within it.
constexpr int StarGrade(int grade) { return 10358 + grade; }

// Refusals
inline constexpr int kLevelTooLowToWear = 9004;
inline constexpr int kSlotAtAccountLevel = 9005;
inline constexpr int kTooPlainToReroll = 9006;
inline constexpr int kLevelTooLowToUse = 9011;

// The filters of the decompose screen
inline constexpr int kNoFilter = 506;
inline constexpr int kUpToQuality = 507;  ///< {0} a quality's name.
inline constexpr int kUpToTier = 514;     ///< {0} tier.
constexpr int QualityName(int quality) { return 9017 + quality; }

}  // namespace game::text
