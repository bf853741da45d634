/*
 * Lets the base class read the row first, then takes the clip's address from column 1.
 */
#include "foundation/audio/audio_key_config.h"

namespace game {

REGISTER_ROW(AudioKeyConfig);

void AudioKeyConfig::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    key = rowData.Text(1);
}

}  // namespace game
