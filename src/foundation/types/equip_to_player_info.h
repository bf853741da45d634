#pragma once

#include "foundation/types/weapon_types.h"

namespace game {

/// How the hero holds the worn weapon, and what it fires.
struct EquipToPlayerInfo {
    WeaponType weaponType = WeaponType::Default;
    BulletType bulletType = BulletType::Ordinary;

    bool operator==(const EquipToPlayerInfo&) const = default;
};

}  // namespace game
