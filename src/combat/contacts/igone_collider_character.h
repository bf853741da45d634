#pragma once

#include "foundation/prelude.h"

namespace engine {
class CharacterController;
}

namespace game {

/// Lets its character walk through every character that is there when it starts.
class IgoneColliderCharacter : public Component {
private:
    void Start() override;

    Ref<CharacterController> characterController;
};

}  // namespace game
