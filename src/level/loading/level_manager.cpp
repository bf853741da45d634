/*
 * Holds the choice of what to play and enters it through the loading scene.
 */
#include "level/loading/level_manager.h"

#include "level/loading/loading_manager.h"
#include "playerdata/account/chapter.h"

namespace game {

namespace {

// Picks the field that counts progress for a difficulty. The fashion show falls to the default, so
// it reads the normal count, while SetLevelDifficulty refuses to write for it.
int ChapterDataSava::*PassCounter(LevelDifficulty difficulty) {
    switch (difficulty) {
        case LevelDifficulty::Difficult: return &ChapterDataSava::passLevelDifficulty;
        case LevelDifficulty::Nightmare: return &ChapterDataSava::passLevelNightmare;
        default: return &ChapterDataSava::passLevel;
    }
}

}  // namespace

void LevelManager::StartLevel(int newChapter, int newLevel, LevelDifficulty newDifficulty, bool isShowBar) {
    Log::Info(Format("选择进入进入关卡：{0}", newLevel));
    // Set before the scene change, because the loading pass reads them from here.
    chapter = newChapter;
    level = newLevel;
    difficulty = newDifficulty;
    LoadingManager::Instance().ChangeScene(SceneType::GameScene, isShowBar, true);
    last_chapter = chapter;
}

int LevelManager::GetLevelDifficulty(const ChapterDataSava& dataSava) const {
    return dataSava.*PassCounter(difficulty);
}

void LevelManager::SetLevelDifficulty(ChapterDataSava& dataSava, int passed) const {
    if (!IsFashionShow()) dataSava.*PassCounter(difficulty) = passed;
}

}  // namespace game
