#pragma once

#include "engine/core/enum.h"

namespace game {

/// How a download of assets ended.
NAMED_ENUM(AssetOperationStatus, None, Succeeded, Failed);

}  // namespace game
