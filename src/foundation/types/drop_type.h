#pragma once

#include "engine/core/enum.h"

namespace game {

/// What a drop holds. A member's name is also that of its pickup template and of its pool.
NAMED_ENUM(DropType, Default, HanBao, Qian, PiSa, ShuTiao, KeLe, EquipGarment, EquipPants, EquipShoe,
           OrnamentsRing = 15, OrnamentsWatches, OrnamentsNecklace, OrnamentsMedal, Experience, ZuanShi, JinBi, BaoShi,
           Assault, Boomerang, Gun, LightningGun, UserExperience, Jewel, YaoJi1, YaoJi2, YaoJi3, TianFuQiu1, TianFuQiu2,
           JueXingShi = 35, JueXingShiBao);

}  // namespace game
