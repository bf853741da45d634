#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One talent. The ids count from 0 without gaps.
class TalentConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    int id = 0;           ///< Not filled; see `Id`.
    int tName = 0;        ///< A text key.
    int description = 0;  ///< A text key.
    int initValue = 0;    ///< The bonus at level 0.
    float addValue = 0;   ///< What each level adds.
    int lastID = 0;       ///< The talent to master first; negative for none.
};

}  // namespace game
