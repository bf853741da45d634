#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of a chapter's level table: where the hero and the camera start, and which prop table the level uses.
class LevelConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;

    int level = 0;  ///< 0 is the tutorial.
    Vec3 PlayerPos;
    Vec3 PlayerRot;
    Vec3 CameraPos;
    Vec3 CameraRot;
    std::string LevelPropPath;  ///< The table's address without ".txt".
};

}  // namespace game
