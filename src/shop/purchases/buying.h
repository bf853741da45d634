#pragma once

#include "foundation/prelude.h"

namespace game::shop {

/// Asks the host to sell the product; the purchase manager grants it once the order is checked.
void Pay(const std::string& productId);
/// Grants a currency and shows it in the rewards popup.
void GrantCurrency(const std::string& code, int count, const std::string& source);

}  // namespace game::shop
