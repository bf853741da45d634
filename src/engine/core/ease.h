#pragma once

#include "engine/core/enum.h"

namespace engine {

/// How progress is spread over a movement's time. `Step` holds the start until the very end.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InBack, OutBack, OutElastic, OutBounce, Step);

/// Exactly 0 at 0 and 1 at 1; in between, some curves overshoot.
float Eased(Ease ease, float t);

}  // namespace engine
