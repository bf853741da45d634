#pragma once

#include "foundation/prelude.h"

namespace game {

/// The store page.
class StoreDialog : public Component {  // UNBUILT
public:
    static Ref<StoreDialog> Instance() { return nullptr; }
    static int GetNeedNum(int level) { return level; }
    void Jump() {}

    static int GetBoxLevel(int /*propType*/) { return 1; }
};

}  // namespace game
