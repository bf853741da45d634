#pragma once

/// The features that open as levels are passed. Each has a rule in Config/UnlockConfig/UnlockAsset.
namespace game::unlock {

inline constexpr const char* kStore = "StoreDialog";
inline constexpr const char* kSignin = "SigninWindow";
inline constexpr const char* kFirstTopUp = "ShouChong";
inline constexpr const char* kTalents = "TalentDialog";
inline constexpr const char* kDecompose = "FenJie";
inline constexpr const char* kCombineJewels = "HeCheng";
inline constexpr const char* kAbilityRealm = "JueXing";
inline constexpr const char* kFashion = "ShiZhuang";
inline constexpr const char* kStars = "ShengXing";
inline constexpr const char* kReroll = "ChongZhu";
inline constexpr const char* kInlay = "RongHe";

}  // namespace game::unlock
