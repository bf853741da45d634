#pragma once

#include "foundation/prelude.h"

namespace game {

/// Plays rewarded videos.
class ADManager : public SharedObject {  // UNBUILT
public:
    void Init() {}
};

}  // namespace game
