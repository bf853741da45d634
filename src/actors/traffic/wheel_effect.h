#pragma once

#include "foundation/prelude.h"

namespace game {

/// Lays tyre marks behind a car.
class WheelEffect : public Component {  // UNBUILT
public:
    Ref<SceneObject> car;
};

}  // namespace game
