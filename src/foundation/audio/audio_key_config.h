#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// A row of the audio key table: `Id` is the sound's id and `key` the address of its clip.
class AudioKeyConfig : public BaseContent {
public:
    void FormatTxtData(const RowData& rowData) override;
};

}  // namespace game
