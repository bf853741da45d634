/*
 * Asks what to do with an interrupted run and prepares the way chosen. Keeping it sets bIsKeep and
 * loads the game scene, where the saved run is taken over. Discarding it copies the saved loot,
 * chapter and level into the managers and opens the settlement, which pays out from there.
 */
#include "screens/lobby/keep_fight_tip_window.h"

#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/localisation/text_keys.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/resume_keys.h"
#include "level/drops/game_get_award.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "screens/lobby/lobby_texts.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(KeepFightTipWindow);

void KeepFightTipWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("textTitle", textTitle);
    fields("textDesc", textDesc);
    fields("textDiscard", textDiscard);
    fields("textKeep", textKeep);
    fields.Method("OnKeepClickCB", this, &KeepFightTipWindow::OnKeepClickCB);
    fields.Method("OnDiscardClickCB", this, &KeepFightTipWindow::OnDiscardClickCB);
}

void KeepFightTipWindow::OnOpen() {
    // A choice left from an earlier showing must not carry over.
    bIsKeep = false;
    textTitle->SetText(Localised(text::kNotice));
    textDesc->SetText(Localised(text::kRunInterrupted));
    textDiscard->SetText(Localised(text::kDiscardRun));
    textKeep->SetText(Localised(text::kKeepRun));
}

void KeepFightTipWindow::OnKeepClickCB() {
    PlayClick();
    // Set before the scene change, because the level's loader goes by it.
    bIsKeep = true;
    UIManager::CloseUIWindow<KeepFightTipWindow>();
    LoadingManager::Instance().ChangeScene(SceneType::GameScene, true, true);
}

void KeepFightTipWindow::OnDiscardClickCB() {
    PlayClick();
    SaveDataManager::SetBool(resume::kIsWaiting, false);
    UIManager::CloseUIWindow<KeepFightTipWindow>();
    // These three values must be in place before the settlement opens, since opening it grants the
    // loot and shows the level. A new bag is passed as the fallback, because the settlement
    // dereferences getAward unchecked.
    GameChapterManager::Instance().getAward = SaveDataManager::GetObject(resume::kLoot, MakeShared<GameGetAward>());
    LevelManager::Instance().chapter = SaveDataManager::GetInt(resume::kChapter);
    LevelManager::Instance().level = SaveDataManager::GetInt(resume::kLevel);
    UIManager::OpenUIWindow("GameOverWindow");
}

}  // namespace game
