/*
 * Passes clicks, payments and awards on to the managers behind them, decides whether a video may
 * be offered, and fills a row of cells from a pack.
 */
#include "shop/shop_steps.h"

#include "foundation/audio/audio_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "services/sdk/sdk_manager.h"
#include "shop/daily_allowance.h"
#include "shop/purchases/pay_manager.h"
#include "shop/store/stor_data.h"
#include "shop/store/store_config.h"

namespace game::shop {

void PlayClick() { AudioManager::Instance().PlaySounds(sound::kClick); }

void Pay(const std::string& productId) { SDKManager::PayMgr->Pay(productId); }

void GrantCurrency(const std::string& code, int count, const std::string& source) {
    ItemTools::AddAward(ItemType::Prop, code, count, source, true);
    ItemTools::ShowPendingAwards();
}

bool HasAds() { return !Account().storData->IsNoAds(); }

// Removed ads outweigh the allowance: no video is offered then, even with some left.
bool OffersVideo(const DailyAllowance& videos) { return HasAds() && videos.Left() > 0; }

void ShowPack(const std::vector<Ref<PropItem_New>>& cells, const StoreConfig& pack, int fxLayer, bool isCanClick) {
    // Hiding them all first keeps a two-item pack from leaving cells of an earlier four-item pack
    // in view.
    for (const Ref<PropItem_New>& cell : cells) cell->Object()->SetActive(false);
    int index = 0;
    for (const StoreConfig::Item& item : pack.Items()) {
        // `at` throws if the pack has more items than the screen has cells.
        ItemTools::SetAwardItemValue(cells.at(index++), item.type, item.name, item.count, false, fxLayer, isCanClick);
    }
}

}  // namespace game::shop
