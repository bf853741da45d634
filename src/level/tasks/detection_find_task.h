#pragma once

#include "foundation/prelude.h"

namespace game {

/// Tells when the hero is near a point.
class DetectionFindTask : public Component {};  // UNBUILT

}  // namespace game
