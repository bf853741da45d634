#pragma once

#include "engine/widgets/image.h"
#include "foundation/prelude.h"

namespace game {

/// An invisible area that the pointer hits.
class UIRayCast : public HitArea {};

}  // namespace game
