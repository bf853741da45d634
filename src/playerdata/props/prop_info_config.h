#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One prop or currency, under its code as `key`.
class PropInfoConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& row) override;

    /// Its name in the current language.
    std::string LocalisedName() const;

    int level = 0;  ///< The quality of its frame.
    int desId = 0;
    int nameId = 0;
    bool isUse = false;  ///< It can be used from the bag.
    int propID = 0;
    int useLevel = 0;  ///< The account level that using it takes.
    std::string icon_path;
    int iPropType = 0;
};

}  // namespace game
