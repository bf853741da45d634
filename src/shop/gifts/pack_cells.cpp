/*
 * Fills a row of reward cells from a store pack, switching all cells off first so that none stays
 * visible from a longer pack shown before.
 */
#include "shop/gifts/pack_cells.h"

#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "shop/store/store_config.h"

namespace game::shop {

void ShowPack(const std::vector<Ref<PropItem_New>>& cells, const StoreConfig& pack, int fxLayer, bool isCanClick) {
    for (const Ref<PropItem_New>& cell : cells) cell->Object()->SetActive(false);
    int index = 0;
    for (const StoreConfig::Item& item : pack.Items()) {
        // at() throws if the pack has more items than there are cells.
        ItemTools::SetAwardItemValue(cells.at(index++), item.type, item.name, item.count, false, fxLayer, isCanClick);
    }
}

}  // namespace game::shop
