#pragma once

#include "equipment/model/equip_data_item.h"
#include "foundation/singletons/base_singlton.h"
#include "foundation/types/equip_to_player_info.h"
#include "foundation/types/fashion_types.h"

namespace game {

class FashionConfig;

/// The fashion skins that are owned and worn.
class FashionManager : public BaseSinglton<FashionManager> {  // UNBUILT
public:
    using EMFashion = game::EMFashion;

    bool IsHasFashion(int /*id*/) const { return false; }
    Shared<FashionConfig> GetWearingFashionConfig(FashionType /*type*/) const { return nullptr; }
    void WearFasion(const Shared<FashionConfig>& /*config*/, bool /*bSave*/) {}
    void OffFasion(FashionType /*type*/, bool /*bSave*/) {}
    void UnlockFasion(int /*id*/) {}
    Shared<FashionConfig> GetConfig(int /*id*/) const { return nullptr; }
    EquipLines GetWearingFashionEquipData() { return {}; }
    WeaponType GetWraringWeaponType(EquipToPlayerInfo toPlayerInfo) const { return toPlayerInfo.weaponType; }
};

}  // namespace game
