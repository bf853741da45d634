/*
 * Supplies the chapter unlock window with the account's second chapter, first setting
 * `last_chapter` to the one before it so that the two agree.
 */
#include "drive/game/window_samples.h"
#include "level/chapters/chapter_unlock_dialog.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"

namespace game::drive {

namespace {

Args SampleUnlock() {
    const ChapterData& second = Account().chapterDatas().at(1).chapterData;
    LevelManager::last_chapter = second.chapter - 1;
    return {ChapterUnlockDialog::UnlockInfo{.nameId = second.levelNameKey, .num = second.chapter}};
}

AT_STARTUP(AddWindowSample("ChapterUnlockUIWindow", SampleUnlock));

}  // namespace

}  // namespace game::drive
