#pragma once

#include "foundation/prelude.h"

namespace game {

class PlayerEntity;

/// Notices taps on the level, and logs what they hit.
class LockEnemy : public Component {
private:
    void Start() override;
    void Update() override;
    static void LogWhatIsAt(Vec2 pointer);

    Ref<PlayerEntity> playerEntity;
    bool isAutomatedAtk = false;
    Vec2 pressPosition;
};

}  // namespace game
