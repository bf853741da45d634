#pragma once

#include <string>

#include "foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// A lock over a feature's button. Until the feature opens, a press of the button tells where it will.
class UnlockComponent : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateLockState(bool b);

    std::string key;
    Ref<Button> button;

private:
    void Start() override;
    void OnClick();
};

}  // namespace game
