#pragma once

#include "engine/core/enum.h"

namespace game {

/// The windows that an in-level task can wait for.
NAMED_ENUM(UIDialogType, Buff);

}  // namespace game
