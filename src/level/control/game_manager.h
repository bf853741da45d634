#pragma once

#include "foundation/prelude.h"

namespace game {

class PlayerEntity;

/// Runs a level. There is one only while a level's scene is active.
class GameManager : public Component {  // UNBUILT
public:
    static Ref<GameManager> Instance() { return nullptr; }
    static bool IsGameing() { return false; }

    Ref<PlayerEntity> playerEntity;
};

}  // namespace game
