#pragma once

#include <vector>

#include "foundation/prelude.h"

namespace game {

class LevelBossDeps;

/// What is fixed about a chapter.
struct ChapterData {
    void Describe(Fields& fields);

    int chapter = 0;  ///< From 1.
    int maxLevel = 0;
    int startLevel = 0;
    int levelNameKey = 0;
};

/// The player's saved progress in a chapter.
class ChapterDataSava {
public:
    void Describe(Fields& fields);

    int TotalLevel() const { return passLevel + passLevelDifficulty + passLevelNightmare; }

    bool isLock = false;  ///< True once the chapter is *unlocked*.
    bool isPass = false;

    // The levels passed at each difficulty
    int passLevel = 0;
    int passLevelDifficulty = 0;
    int passLevelNightmare = 0;
};

/// One entry of the chapter list. Copies share the progress.
struct Chapter {
    void Describe(Fields& fields);

    ChapterData chapterData;
    Shared<ChapterDataSava> chapterDataSava;
    Shared<LevelBossDeps> chapterFlyingDeps;
};

/// The chapter list: the data asset, and the account's own copy of it.
class LevelData : public Asset {
public:
    void Describe(Fields& fields) override;

    int maxChapter = 0;  ///< How many of the chapters are in play.
    std::vector<Chapter> chapterDatas;
};

}  // namespace game
