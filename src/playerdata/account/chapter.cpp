/*
 * Names the fields of the chapter list for loading and saving. `LevelData` holds the chapters, and
 * a chapter nests its fixed data beside its shared progress.
 */
#include "playerdata/account/chapter.h"

#include "actors/enemies/level_boss_deps.h"

namespace game {

REGISTER_ASSET(LevelData);

void ChapterData::Describe(Fields& fields) {
    fields("chapter", chapter);
    fields("maxLevel", maxLevel);
    fields("startLevel", startLevel);
    fields("levelNameKey", levelNameKey);
}

// The three counts are kept apart, and their sum is left to `TotalLevel`: 10, 4 and 0 levels
// passed give 14.
void ChapterDataSava::Describe(Fields& fields) {
    fields("isLock", isLock);
    fields("isPass", isPass);
    fields("passLevel", passLevel);
    fields("passLevelDifficulty", passLevelDifficulty);
    fields("passLevelNightmare", passLevelNightmare);
}

void Chapter::Describe(Fields& fields) {
    fields("chapterData", chapterData);
    fields("chapterDataSava", chapterDataSava);
    fields("chapterFlyingDeps", chapterFlyingDeps);
}

void LevelData::Describe(Fields& fields) {
    fields("maxChapter", maxChapter);
    fields("chapterDatas", chapterDatas);
}

}  // namespace game
