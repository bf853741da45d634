#pragma once

#include "foundation/prelude.h"

namespace engine {
class Text;
}

namespace game {

class DataItem;
class EquipDataItem;

/// One row of a list of the hero's attributes. `RoleDataItem::RoleItem` is this.
struct RoleItem {
    void Describe(Fields& fields) { fields("id", id); }

    int id = 0;  ///< The attribute that the row shows.
    Ref<DataItem> dataItem;
};

/// Shows an attribute's name and value in its children "nameText" and "Text".
class DataItem : public Component {
public:
    /// With `isFloat` to one decimal, and otherwise rounded down.
    void SetData(const Shared<EquipDataItem>& dataItem, bool isFloat = false);
    /// Without a line it shows the row's attribute at 0.
    void SetData(const RoleItem& roleItem, const Shared<EquipDataItem>& dataItem, bool isFloat = false);

private:
    Ref<Text> _nameText;
    Ref<Text> _valueText;
};

}  // namespace game
