#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/item_type.h"

namespace game {

/// The level `Id` of the battle pass: its free reward (1) and its premium one (2).
class WarMakesConfig : public BaseContent {
public:
    /// The number of rows.
    static int TopLevel();

    void FormatTxtData(const RowData& row) override;

    std::string type1;
    int num1 = 0;
    std::string type2;
    int num2 = 0;
    int upgrade = 0;                 ///< The war points from the level below to this one.
    std::vector<ItemType> itemType;  ///< Of the two rewards.
};

}  // namespace game
