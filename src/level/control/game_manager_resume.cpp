// The snapshot from which an interrupted run is continued.

#include "actors/hero/player_entity.h"
#include "actors/hero/player_info.h"
#include "combat/buffs/buff_able.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/control/trial_bonus.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "level/experience/xp_info.h"
#include "level/loading/level_manager.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

namespace {

// Level 1 gets no snapshot.
constexpr int kFirstResumableLevel = 2;

/// A continued run starts without the trial fashion, so its health is left out.
void StoreRunRecord(const Shared<LevelPersistenData>& run) {
    const Shared<FashionConfig> trial = LevelManager::Instance().fishionShow;
    // Both are needed: tryOn only says that a fashion was offered, while fishionShow is set when
    // one is put on.
    const bool wearsTrial = GameManager::tryOn != EMFashion::none && trial;
    const float bonus = wearsTrial ? std::trunc(TrialBonus::Of(*trial).health) : 0;
    LevelPlayerInfo& hero = *run->playerInfo;
    // The bonus is taken off just for the write and put back afterwards, as the run goes on with
    // it. A maximum of 1200 with a bonus of 200.7 is stored as 1000 and is 1200 again after.
    if (wearsTrial) hero.SetMaxHP(hero.MaxHP() - bonus);
    SaveDataManager::SetObject(resume::kRunRecord, run);
    if (wearsTrial) hero.SetMaxHP(hero.MaxHP() + bonus);
}

}  // namespace

// Writes only for levels from 2 to the chapter's last. A run that is being resumed and a fashion
// show are skipped, so the stored snapshot stays as it is.
void GameManager::SaveGame(int level) {
    const int lastLevel = GameChapterManager::Instance().chapterDatas.chapterData.maxLevel;
    if (level < kFirstResumableLevel || level > lastLevel) return;
    if (LevelDataManager::Instance().bIsResumeGame || LevelManager::Instance().IsFashionShow()) return;
    try {
        WriteSnapshot(level);
    } catch (const std::exception& error) {
        // A failed save is logged and play goes on; GameStart does not notice it.
        Log::Fault(std::string("保存重开数据错误:") + error.what());
    }
}

// Needs the hero and the level data in place, so it can't run before LoadPlayer.
void GameManager::WriteSnapshot(int level) {
    const LevelManager& levels = LevelManager::Instance();
    const LevelDataManager& data = LevelDataManager::Instance();
    SaveDataManager::SetInt(resume::kChapter, levels.chapter);
    SaveDataManager::SetInt(resume::kLevel, level);
    StoreRunRecord(data.levelPersisten);
    SaveDataManager::SetObject(resume::kLevelState, data.levelEphemeral);
    SaveDataManager::SetObject(resume::kLoot, GameChapterManager::Instance().getAward);
    const auto buffs = MakeShared<BuffAble::HandleSaveDataList>(playerEntity->buffAble->GetSaveDataNameAndTempdata());
    SaveDataManager::SetObject(resume::kBuffs, buffs);
    SaveDataManager::SetFloat(resume::kMoneyBonus, playerEntity->playerInfo->MoneyAdd());
    SaveDataManager::SetInt(resume::kDifficulty, static_cast<int>(levels.difficulty));
    SaveDataManager::SetString(resume::kScene, data.levelConfig->levelInfo->sceneName());
    // Set after all the other keys: if one of them throws, this call does not mark a half-written
    // snapshot as waiting.
    SaveDataManager::SetBool(resume::kIsWaiting, true);
    SaveDataManager::FocusSave();
    Log::Info("GameManager::保存重开数据 True");
}

}  // namespace game
