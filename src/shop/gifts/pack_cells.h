#pragma once

#include "foundation/prelude.h"

namespace game {

class PropItem_New;
class StoreConfig;

namespace shop {

/// Shows a pack's items in the first cells, and hides the others.
void ShowPack(const std::vector<Ref<PropItem_New>>& cells, const StoreConfig& pack, int fxLayer = 0,
              bool isCanClick = true);

}  // namespace shop
}  // namespace game
