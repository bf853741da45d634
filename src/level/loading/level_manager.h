#pragma once

#include "foundation/singletons/base_singlton.h"
#include "foundation/types/level_difficulty.h"

namespace game {

class ChapterDataSava;
class FashionConfig;

/// The chapter, level and difficulty that are being played, or are about to be.
class LevelManager : public BaseSinglton<LevelManager> {
public:
    static constexpr int kTutorialLevel = 0;
    static constexpr int kStaminaPerRun = 5;

    void Init() override { Object()->KeepAcrossScenes(); }

    /// Enters the level by way of the loading scene.
    void StartLevel(int chapter, int level, LevelDifficulty difficulty, bool isShowBar);

    /// The highest level of that chapter that has been won at the present difficulty.
    int GetLevelDifficulty(const ChapterDataSava& dataSava) const;
    /// The fashion show keeps no progress.
    void SetLevelDifficulty(ChapterDataSava& dataSava, int level) const;

    /// The level's scene, and its timers, outlast the run by a few frames.
    bool HasRunEnded() const { return chapter == 0; }
    bool IsFashionShow() const { return difficulty == LevelDifficulty::FashionShow; }

    static inline int last_chapter = 0;  ///< Of the latest `StartLevel`.
    RESETS_STATIC_MEMBERS("LevelManager", [] { last_chapter = 0; });

    int chapter = 1;  ///< From 1; 0 once a run has ended.
    int level = 1;
    LevelDifficulty difficulty = LevelDifficulty::Normal;
    Shared<FashionConfig> fishionShow;  ///< The trial fashion that is worn for this run.
    Shared<FashionConfig> beforWear;    ///< The body fashion to go back to after it.
    bool isSpecialLevel = false;
};

}  // namespace game
