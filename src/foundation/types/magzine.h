#pragma once

#include "foundation/prelude.h"

namespace game {

NAMED_ENUM(ShootingType, SingleShot, Shot);

/// A weapon's magazine.
struct Magzine {
    int presentBulletNumber = 0;
    int magazineSize = 0;
    int bulletNumber = 0;
    ShootingType shootingType = ShootingType::SingleShot;
};

/// Reserved for shared type helpers.
class Types {};

}  // namespace game
