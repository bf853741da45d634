#pragma once

#include <array>

#include "progression/fashion/fashion_config.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace game {

class ModelRot;
class ModelShow;

namespace text {
inline constexpr int kBonusWhileOwned = 87;
inline constexpr int kVampire = 1041;
inline constexpr int kDeathGod = 1042;
inline constexpr int kSpecialEffect = 1045;  ///< Followed by the effect.
inline constexpr int kVampireTrial = 1046;
inline constexpr int kDeathGodTrial = 1047;
inline constexpr int kFashionSource = 4004;  ///< Followed by the source.
inline constexpr int kTakeOffFashion = 10200;
inline constexpr int kWearFashion = 10201;
inline constexpr int kAcceptTrial = 10428;
inline constexpr int kDeclineTrial = 10429;
}  // namespace text

/// What the screens that show a fashion have in common.
namespace FashionDisplay {

/// Writes each bonus as "Attack +30", and hides the labels of those that it lacks.
void ShowBonuses(const FashionConfig& config, const std::array<Ref<Text>, FashionConfig::kBonusCount>& labels);
/// Empty unless it is a body that has one.
std::string SpecialEffect(const FashionConfig& config);
/// Shows the hero's preview in the image, where a drag turns it; gives the preview, for whoever hides it again.
Shared<ModelShow> ShowHero(Ref<RawImage> image, Ref<ModelRot> modelRot);

}  // namespace FashionDisplay

}  // namespace game
