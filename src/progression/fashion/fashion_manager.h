#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

class FashionConfig;

/// The fashion skins that are owned and worn.
class FashionManager : public BaseSinglton<FashionManager> {  // UNBUILT
public:
    void UnlockFasion(int /*id*/) {}
    Shared<FashionConfig> GetConfig(int /*id*/) const { return nullptr; }
};

}  // namespace game
