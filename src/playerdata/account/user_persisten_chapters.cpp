/*
 * Builds the account's chapter list and answers questions about progress through it. LoadLevleData
 * copies the configured chapters, GetData lays saved progress over the copies, and only then is
 * the selection picked and broadcast. A Chapter copy shares its chapterDataSava with the list, so
 * a change made through one is seen by the other.
 */
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "level/guide/guide_id.h"
#include "playerdata/account/user_data_manager.h"

namespace game {

namespace {

constexpr const char* kChapterList = "Config/LevelConfigs/LevelData";

std::string ProgressKey(int index) { return Format("Chapter_{0}_Level_Data", index); }

/// A copy with progress of its own, so that play never changes the asset.
Chapter Unplayed(Chapter chapter) {
    // Only the two configured flags are carried over, so every other field of the progress starts
    // at its default.
    const ChapterDataSava& configured = *chapter.chapterDataSava;
    const ChapterDataSava progress{.isLock = configured.isLock, .isPass = configured.isPass};
    chapter.chapterDataSava = MakeShared<ChapterDataSava>(progress);
    return chapter;
}

}  // namespace

void UserPersisten::LoadLevleData() {
    const Shared<LevelData> asset = ResMgr::LoadAsset<LevelData>(kChapterList);
    levelData = MakeShared<LevelData>();
    levelData->maxChapter = asset->maxChapter;
    for (const Chapter& chapter : asset->chapterDatas) levelData->chapterDatas.push_back(Unplayed(chapter));
    GetData();

    Chapter& selection = Ephemeral().selectionChapter;
    selection = GetLockMaxLevel();
    EventCenter::Broadcast(MyEventType::SelectionChapterChange, selection);
    // Until the StartGame guide is passed, the first chapter is selected whatever the saved
    // progress says.
    if (GuideID::IsUnPass(GuideID::StartGame)) selection = chapterDatas().at(0);
}

void UserPersisten::GetData() {
    for (int index = 0; index < Count(chapterDatas()); ++index) {
        const auto saved = SaveDataManager::GetObject<ChapterDataSava>(ProgressKey(index));
        // A chapter with no saved record keeps its configured flags. Assigning through the pointer
        // keeps existing Chapter copies in step.
        if (saved) *chapterDatas().at(index).chapterDataSava = *saved;
    }
}

void UserPersisten::SetChapterData(int index) {
    SaveDataManager::SetObject(ProgressKey(index), chapterDatas().at(index).chapterDataSava);
    EventCenter::Broadcast(MyEventType::SaveChapterData);
}

Chapter UserPersisten::GetLockMaxLevel() const {
    for (int index = 0; index < levelData->maxChapter; ++index) {
        const Chapter& chapter = chapterDatas().at(index);
        // isLock is true for a chapter that is open.
        if (chapter.chapterDataSava->isLock && !chapter.chapterDataSava->isPass) return chapter;
    }
    return chapterDatas().at(levelData->maxChapter - 1);
}

int UserPersisten::GetPassAllLevelNum() const {
    int levels = 0;
    for (int index = 0; index < levelData->maxChapter; ++index) {
        const ChapterDataSava& progress = *chapterDatas().at(index).chapterDataSava;
        // Open chapters with passLevel 20 and 0 give 20 + 1 = 21.
        if (progress.isLock) levels += std::max(progress.passLevel, 1);
    }
    return levels;
}

}  // namespace game
