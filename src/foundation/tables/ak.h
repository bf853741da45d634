#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A sample row that shows the cell parsers at work. No table uses it.
class AK : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;

    std::string ModePath;
    int Atk = 0;
    int Gunshot = 0;
    std::string Describe;
    int UpgradMoney = 0;
    Vec3 pos1;
    Vec2 pos2;
    std::vector<std::string> strs;
    OrderedMap<int, std::string> Dic;
};

}  // namespace game
