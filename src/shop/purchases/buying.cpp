/*
 * Gives the shop screens one short way to the purchase manager and to the reward popup.
 */
#include "shop/purchases/buying.h"

#include "playerdata/rewards/item_tools.h"
#include "services/sdk/sdk_manager.h"
#include "shop/purchases/pay_manager.h"

namespace game::shop {

void Pay(const std::string& productId) { SDKManager::PayMgr->Pay(productId); }

void GrantCurrency(const std::string& code, int count, const std::string& source) {
    ItemTools::AddAward(ItemType::Prop, code, count, source, true);
    // Follows AddAward so that the popup includes the new award.
    ItemTools::ShowPendingAwards();
}

}  // namespace game::shop
