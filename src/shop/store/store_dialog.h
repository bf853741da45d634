#pragma once

#include "foundation/prelude.h"

namespace game {

/// The store page.
class StoreDialog : public Component {  // UNBUILT
public:
    static int GetBoxLevel(int /*propType*/) { return 1; }
};

}  // namespace game
