#pragma once

#include "foundation/prelude.h"

namespace game {

/// The in-level controller.
class GameManager : public Component {
public:
    /// Whether a level is being played.
    static bool IsGameing() { return false; }  // UNBUILT
};

}  // namespace game
