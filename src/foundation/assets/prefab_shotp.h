#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of the template table: the short name by which the factory and the pool know a template.
class PrefabShotp : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;

    std::string strName;
    std::string strPath;  ///< The template's address.
};

/// Reserved for the number of copies to make ahead of need.
class PreloadNum {};

}  // namespace game
