/*
 * Two small lobby components. One shows a chapter's number and lock and, on a tap, pays stamina
 * and starts the chapter; the other reveals the dots of a path at a fixed pace, driven by its own
 * timer.
 */
#include "level/chapters/level_item.h"

#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/game_config.h"
#include "level/chapters/chapter_dialog.h"
#include "level/chapters/chapter_texts.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(LevelItem);
REGISTER_COMPONENT(LevelPathTips);

void LevelItem::Awake() { Object()->At<Button>("Content/StartBtn")->onClick += {this, &LevelItem::StartChapter}; }

void LevelItem::Refresh() {
    // Despite its name, isLock is true for an open chapter. Chapters count from 1, the list from
    // 0.
    const bool isUnlocked = Account().chapterDatas().at(levelId - 1).chapterDataSava->isLock;
    Object()->At<Text>("Content/Text")->SetText(Localised(text::kChapterNumber, ToText(levelId, "00")));
    Object()->At("Content/LockMask")->SetActive(!isUnlocked && !GameConfig::isUnlockLevel);
}

void LevelItem::StartChapter() {
    // Paying comes first: if the stamina can't be taken, the window stays open and no level
    // starts.
    if (!Account().UseMP(LevelManager::kStaminaPerRun, true)) return;
    UIManager::CloseUIWindow<ChapterUIWindow>();
    const int startLevel = Account().chapterDatas().at(levelId - 1).chapterData.startLevel;
    LevelManager::Instance().StartLevel(levelId, startLevel, LevelDifficulty::Normal, true);
}

void LevelPathTips::Describe(Fields& fields) {
    fields("tipsList", tipsList);
    fields("targetTime", targetTime);
}

void LevelPathTips::OnEnable() {
    time = 0;
    index = 0;
    isRunning = tipsList.size() > 1;
}

void LevelPathTips::Update() {
    if (!isRunning) return;
    time += Time::Delta();
    if (time < targetTime) return;
    time = 0;
    tipsList.at(++index)->SetActive(true);
    // With three dots, index goes 0, 1, 2; then 2 + 1 < 3 fails and the timer stops, so at() stays
    // in range.
    isRunning = index + 1 < Count(tipsList);
}

}  // namespace game
