#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/item_type.h"

namespace game {

class PropItem_New;

/// The effect layer of the cells that lie over the rest of an event's window.
inline constexpr int kRaisedCellLayer = 3;

/// What an event's table row hands out: a view of its three parallel lists.
struct RewardLists {
    /// Queues each for the rewards popup, which the caller opens.
    void Grant(const std::string& from) const;
    /// Fills a cell for each, and hides the other cells.
    void Show(const std::vector<Ref<PropItem_New>>& cells, int fxLayer = 0) const;

    const std::vector<std::string>& names;
    const std::vector<int>& types;  ///< Values of `ItemType`.
    const std::vector<int>& counts;
};

/// Base of the rows that list rewards. Their tables differ in the order of the columns and in the separators.
class RewardRow : public BaseContent {
public:
    RewardLists Rewards() const { return {awardsName, awardsType, awardsNum}; }

    std::vector<std::string> awardsName;
    std::vector<int> awardsType;
    std::vector<int> awardsNum;
};

}  // namespace game
