#pragma once

#include "foundation/singletons/base_singlton.h"
#include "playerdata/account/chapter.h"

namespace game {

class GameGetAward;
class PlayerEntity;

/// What belongs to a run rather than to one level: the hero, the loot and the buffs that are no longer offered.
class GameChapterManager : public BaseSinglton<GameChapterManager> {
public:
    void Init() override;

    /// Copies the account's entry of the chapter that `LevelManager` names.
    void LoadData();
    void AddBuffToIgnoreBuffs(const std::string& name);
    /// Ends the run. The hero, the in-level canvas and everything pooled go with it.
    void Clear();

    Ref<PlayerEntity> playerEntity;  ///< None until the run's first level has placed it.
    Ref<PlayerEntity> carPlayerEntity;
    Shared<GameGetAward> getAward;
    Chapter chapterDatas;
    std::vector<std::string> IgnoreBuffs;
};

}  // namespace game
