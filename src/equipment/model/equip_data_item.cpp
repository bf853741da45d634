/*
 * Reads attribute entries from table rows and copies attribute lines. A copied line has its own
 * value and flags but shares its entry with the original, so changing a copy's value is harmless
 * to the source while changing its entry is not.
 */
#include "equipment/model/equip_data_item.h"

namespace game {

void EquipDataentryTxt::FormatTxtData(const RowData& rowData) {
    BaseContent::FormatTxtData(rowData);
    showName = rowData.Text(2);
    // Only the exact text "1" marks a percentage; anything else, even an empty cell, means a flat
    // value.
    isPercent = rowData.Text(3) == "1";
    type = rowData.Text(4);
    powerRatio = rowData.Float(5);
}

void EquipDataentryTxt::Describe(Fields& fields) {
    fields("Id", Id);
    fields("key", key);
    fields("isPercent", isPercent);
    fields("showName", showName);
    fields("type", type);
    fields("powerRatio", powerRatio);
}

void EquipDataItem::Describe(Fields& fields) {
    fields("dataentryTxt", dataentryTxt);
    fields("dataItemType", dataItemType);
    fields("isFuse", isFuse);
    fields("value", value);
    fields("isLock", isLock);
    fields("iQuality", iQuality);
}

Shared<EquipDataItem> EquipDataItem::Copy() const {
    const Shared<EquipDataItem> copy = MakeShared<EquipDataItem>(*this);
    copy->iQuality = 0;
    return copy;
}

EquipLines CopyLines(const EquipLines& lines) {
    EquipLines copies;
    for (const auto& line : lines) copies.push_back(line->Copy());
    return copies;
}

}  // namespace game
