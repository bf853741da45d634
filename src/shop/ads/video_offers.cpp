/*
 * Decides whether to offer videos, from the account's no-ads state and what is left of a daily
 * allowance.
 */
#include "shop/ads/video_offers.h"

#include "playerdata/account/user_data_manager.h"
#include "shop/daily_allowance.h"
#include "shop/store/stor_data.h"

namespace game::shop {

bool HasAds() { return !Account().storData->IsNoAds(); }

bool OffersVideo(const DailyAllowance& videos) { return HasAds() && videos.Left() > 0; }

}  // namespace game::shop
