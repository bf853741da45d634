#pragma once

#include "foundation/prelude.h"

namespace game {

/// Tells when the hero is near a point.
class DetectionFindTask : public Component {  // UNBUILT
public:
    Vec3 TargetPosition() const { return targetVe3; }

    bool isStartDetection = false;
    Vec3 targetVe3;
};

}  // namespace game
