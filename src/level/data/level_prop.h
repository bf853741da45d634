#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of a level's prop table: something that a task places, or a point that it sends the hero to.
class LevelProp : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;

    std::string PropPath;
    Vec3 InitPos{};
    Vec3 InitRot{};
    float Distance = 0;  ///< How near counts as there; an air wall's width.
    int PropConfigIndex = 0;
    int InfoId = 0;
    Vec3 centrePos{};
    int level = 0;
};

}  // namespace game
