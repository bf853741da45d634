#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One account level.
class UserDataInfoConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int lv = 0;
    int nextXp = 0;  ///< The experience that it takes to leave it.
};

}  // namespace game
