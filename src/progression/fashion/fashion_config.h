#pragma once

#include "equipment/model/equip_data_item.h"
#include "foundation/types/fashion_types.h"
#include "foundation/types/weapon_types.h"

namespace game {

/// One fashion skin: a whole body, or the look of a weapon family.
class FashionConfig : public BaseContent {
public:
    static constexpr int kBonusCount = 4;

    void FormatTxtData(const RowData& row) override;

    /// A new line for that bonus, from 0; nothing unless it has an attribute and a value.
    Shared<EquipDataItem> Bonus(int index) const;
    std::string IconAddress() const { return "UIAssets/Equips/Fashion/Icon/" + iconName + ".png"; }

    int nameKey = 0;
    FashionType type = FashionType::Body;
    std::string iconName;
    std::string modePath;  ///< A row of the weapon model tables, or the name of a body.

    // An attribute's id, and what owning the fashion adds to it
    int prop1ID = 0;
    float prop1Val = 0;
    int prop2ID = 0;
    float prop2Val = 0;
    int prop3ID = 0;
    float prop3Val = 0;
    int prop4ID = 0;
    float prop4Val = 0;

    int sort = 0;                                 ///< Its place in its tab; for a body also its model's number.
    WeaponType weaponType = WeaponType::Default;  ///< How the hero holds it.
    int Info = 0;                                 ///< The text key of a body's special effect, if above 0.
    int source = 0;                               ///< The text key of how it is obtained.
    int price = 0;                                ///< In diamonds; it is not for sale unless above 0.
};

}  // namespace game
