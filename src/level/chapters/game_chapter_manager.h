#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// What lasts from one level of a chapter to the next.
class GameChapterManager : public BaseSinglton<GameChapterManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void LoadData() {}
};

}  // namespace game
