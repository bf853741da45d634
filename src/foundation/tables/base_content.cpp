/*
 * Reads cells by column. `Text` does the range check, and the list readers go through it before
 * they convert each piece, so they throw for a missing column as well.
 */
#include "foundation/tables/base_content.h"

#include "foundation/tables/cell_parsers.h"

namespace game {

const std::string& RowData::Text(int column) const {
    if (column < 0 || column >= Size()) throw Error(Format("there is no column {0}", column));
    return cells.at(column);
}

std::vector<int> RowData::Ints(int column, char separator) const {
    return GetTableTools::GetArray<int>(Text(column), separator);
}

std::vector<float> RowData::Floats(int column, char separator) const {
    return GetTableTools::GetArray<float>(Text(column), separator);
}

}  // namespace game
