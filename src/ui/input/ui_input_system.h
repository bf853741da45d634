#pragma once

#include "foundation/prelude.h"

namespace game {

/// The switch of the interface's input: while this component is disabled, no widget hears the pointer.
class UIInputSystem : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
