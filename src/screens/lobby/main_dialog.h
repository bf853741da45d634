#pragma once

#include "foundation/prelude.h"

namespace game {

/// The lobby's screen.
class MainDialog : public Component {  // UNBUILT
public:
    static Ref<MainDialog> Instance() { return nullptr; }
};

}  // namespace game
