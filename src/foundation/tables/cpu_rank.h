#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of the table that ranks devices by speed.
class CpuRank : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;

    int rank = 0;
    std::string processor;
    std::string phone;
};

}  // namespace game
