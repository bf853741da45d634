/*
 * Fills a row from one attribute line, looking up its two text children on first use.
 */
#include "ui/lists/data_item.h"

#include "engine/widgets/text.h"
#include "equipment/model/equip_data_item.h"
#include "equipment/model/equip_tools.h"
#include "foundation/localisation/language_manager.h"

namespace game {

REGISTER_COMPONENT(DataItem);

void DataItem::SetData(const Shared<EquipDataItem>& dataItem, bool isFloat) {
    // A row may be filled before it is first shown.
    if (!_nameText) {
        _nameText = Object()->At<Text>("nameText");
        _valueText = Object()->At<Text>("Text");
    }
    const EquipDataentryTxt& entry = *dataItem->dataentryTxt;
    // With `isFloat` 12.25 shows as 12.2, a half going to the even digit; without it, as 12. A
    // negative value goes down: -0.5 becomes -1.
    const std::string value = isFloat ? ToText(RoundHalfEven(dataItem->value, 1)) : ToText(FloorToInt(dataItem->value));
    // `showName` is text that holds the number of a localised string.
    _nameText->SetText(Localised(ParseInt(entry.showName)) + " +");
    _valueText->SetText(entry.isPercent ? value + "%" : value);
}

void DataItem::SetData(const RoleItem& roleItem, const Shared<EquipDataItem>& dataItem, bool isFloat) {
    SetData(dataItem ? dataItem : EquipTools::GetEquipDataItem(roleItem.id, DataItemType::Default, 0), isFloat);
}

}  // namespace game
