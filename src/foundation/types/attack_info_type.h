#pragma once

#include "engine/core/enum.h"

namespace game {

/// The styles of floating combat text (`AttackInfoEntity::Type`).
NAMED_ENUM(AttackInfoType, Defalut, WhiteAttack, Critical, Green, RedAttack, Blue, Miss, BuffActive);

}  // namespace game
