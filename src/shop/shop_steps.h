#pragma once

#include "foundation/prelude.h"

namespace game {

class PropItem_New;
class StoreConfig;
struct DailyAllowance;

/// Steps that the shop's screens share.
namespace shop {

void PlayClick();
void Pay(const std::string& productId);
/// Grants a currency and shows it in the rewards popup.
void GrantCurrency(const std::string& code, int count, const std::string& source);

bool HasAds();
/// There are videos left today, and the player has not removed them.
bool OffersVideo(const DailyAllowance& videos);

/// Shows a pack's items in the first cells, and hides the others.
void ShowPack(const std::vector<Ref<PropItem_New>>& cells, const StoreConfig& pack, int fxLayer = 0,
              bool isCanClick = true);

}  // namespace shop

}  // namespace game
