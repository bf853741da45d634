#pragma once

#include "foundation/prelude.h"

namespace game {

class PlayerEntity;

/// Runs a level. There is one only while a level's scene is active.
class GameManager : public Component {  // UNBUILT
public:
    /// Whether a level is being played.
    static bool IsGameing() { return false; }  // UNBUILT

    static Ref<GameManager> Instance() { return nullptr; }
    static bool IsGameing() { return false; }

    Ref<PlayerEntity> playerEntity;
};

}  // namespace game
