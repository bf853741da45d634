#pragma once

#include "equipment/model/equip_data_item.h"
#include "foundation/singletons/base_singlton.h"

namespace game {

/// The rules of the ability realm.
class BizarrerieAbilityManager : public BaseSinglton<BizarrerieAbilityManager> {  // UNBUILT
public:
    EquipLines GetDataItemInfo() const { return {}; }
};

}  // namespace game
