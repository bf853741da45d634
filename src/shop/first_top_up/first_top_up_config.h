#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/item_type.h"

namespace game {

/// One of the rewards for the first top-up.
class FirstTopUpConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    ItemType awardType = ItemType::None;
    std::string type;  ///< The item's name.
    int num = 0;
};

}  // namespace game
