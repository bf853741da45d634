#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// What clearing a level of a chapter pays, by difficulty.
class GoldAndExpDropCoffConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    std::vector<int> GoldDropCoff;
    std::vector<int> ExpDropCoff;  ///< Account experience.
};

}  // namespace game
