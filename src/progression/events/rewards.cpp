/*
 * Walks three parallel reward lists by index, either to queue the rewards or to show them in
 * cells; the names set the length, so the other two lists must be at least as long.
 */
#include "progression/events/rewards.h"

#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"

namespace game {

void RewardLists::Grant(const std::string& from) const {
    for (int i = 0; i < Count(names); ++i) {
        ItemTools::AddAward(static_cast<ItemType>(types.at(i)), names.at(i), counts.at(i), from, true);
    }
}

void RewardLists::Show(const std::vector<Ref<PropItem_New>>& cells, int fxLayer) const {
    // Hiding everything first keeps surplus cells hidden: with 5 cells and 3 rewards, the last
    // two. More rewards than cells makes `at` throw.
    for (const Ref<PropItem_New>& cell : cells) cell->Object()->SetActive(false);
    for (int i = 0; i < Count(names); ++i) {
        const auto type = static_cast<ItemType>(types.at(i));
        ItemTools::SetAwardItemValue(cells.at(i), type, names.at(i), counts.at(i), false, fxLayer);
    }
}

}  // namespace game
