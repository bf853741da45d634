#pragma once

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/level_difficulty.h"

namespace game {

/// The chapter, level and difficulty that are being played, or are about to be.
class LevelManager : public BaseSinglton<LevelManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }

    int chapter = 1;
    int level = 1;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
};

}  // namespace game
