#pragma once

#include "foundation/prelude.h"
#include "foundation/types/token_type.h"

namespace game {

/// Sends currency flying to the lobby's bar.
class MainSceneFX : public Component {  // UNBUILT
public:
    static Ref<MainSceneFX> Instance() { return nullptr; }

    void AddCoinsFX(TokenType /*t*/) {}
};

}  // namespace game
