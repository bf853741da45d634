#pragma once

#include "engine/core/enum.h"

namespace game {

/// The attributes of a fighting entity.
NAMED_ENUM(EntityPropName, None, MaxHp, MaxMp, LockHp, LockMp, Defense, CriticalChance, CriticalDouble, Atk, AtkSpeed,
           MoveSpeed, ReduceAtk, ReturnAtk, Hemophagia, BreakDefense, AddAtk, Evade, Hp, Mp, MoneyAdd);

}  // namespace game
