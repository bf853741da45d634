#pragma once

namespace game {

struct DailyAllowance;

namespace shop {

/// The player has not bought the removal of advertisements.
bool HasAds();
/// There are videos left today, and the player has not removed them.
bool OffersVideo(const DailyAllowance& videos);

}  // namespace shop
}  // namespace game
