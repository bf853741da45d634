#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// What lasts from one level of a chapter to the next.
class GameChapterManager : public BaseSinglton<GameChapterManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void LoadData() {}
    void AddBuffToIgnoreBuffs(const std::string& name) {
        if (!Contains(IgnoreBuffs, name)) IgnoreBuffs.push_back(name);
    }

    std::vector<std::string> IgnoreBuffs;
};

}  // namespace game
