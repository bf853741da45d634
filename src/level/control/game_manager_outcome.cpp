// How a level ends: the win and its rewards, the loss and the revive.

#include "actors/hero/player_entity.h"
#include "engine/widgets/joystick.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "level/chapters/chapter_unlock_dialog.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/game_get_award.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/achievements/achievement_data.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "shop/store/stor_data.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_stack_manager.h"

namespace game {

namespace {

constexpr const char* kHud = "GameProgressUIWindow";
constexpr const char* kPause = "PauseUIWindow";
constexpr const char* kSettlement = "GameOverWindow";

constexpr int kFashionShowLevels = 4;
constexpr float kFadeOutTime = 1;
// Cuts the gold of a repeated clear; experience is paid in full.
constexpr float kRepeatGoldShare = 0.325f;
constexpr int kSpeedUpFactor = 2;

const Chapter& ChapterEntry(int chapter) { return Account().chapterDatas().at(chapter - 1); }

// Looks only at the topmost normal window, so a settlement covered by another normal one does not
// count.
bool IsSettlementShowing() {
    const Ref<UIWindowBase> top = UIManager::UIStackManager()->GetLastUI(UIType::Normal);
    return top && top->UIName() == kSettlement;
}

/// A pause asked for just before the win would stop time under the fade, where no tap reaches it.
void EndPause() {
    // Without an open pause window the time scale and the pause setting are left untouched.
    if (!UIManager::GetUI(kPause)) return;
    UIManager::CloseUIWindow(kPause, false);
    Time::SetScale(1);
    GameSettingsMangaer::Instance().SetPause(false);
}

/// The hero can fall as the level is won, and must not enter the next one dead, or held by the revive prompt.
void RaiseFallenHero() {
    EventCenter::Broadcast(MyEventType::PlayerResurgence);
    EventCenter::Broadcast(MyEventType::GamePause, false);
}

void OpenSettlement() {
    UIManager::CloseUIWindow(kHud);
    UIManager::OpenUIWindow(kSettlement);
}

// Other difficulties have no goal in this activity and report nothing.
void ReportChapterPassed(int chapter, LevelDifficulty difficulty) {
    if (difficulty != LevelDifficulty::Normal && difficulty != LevelDifficulty::Difficult) return;
    const int goal =
        difficulty == LevelDifficulty::Normal ? seven_days_task::kNormalChapter : seven_days_task::kHardChapter;
    EventCenter::Broadcast(MyEventType::Activity7Days, goal, chapter, false, false);
}

// Opens a chapter once: if it is open already, neither the selection changes nor a dialog is
// queued.
void UnlockChapter(int chapter) {
    Log::Info("此处解锁下一章");
    const Chapter entry = ChapterEntry(chapter);
    if (entry.chapterDataSava->isLock) return;
    // True means open. The entry is a copy, but the pointer in it leads to the account's own
    // record.
    entry.chapterDataSava->isLock = true;
    Account().SetChapterData(chapter - 1);
    Ephemeral().selectionChapter = Account().GetLockMaxLevel();
    EventCenter::Broadcast(MyEventType::SelectionChapterChange, Ephemeral().selectionChapter);
    const ChapterUnlockDialog::UnlockInfo info{.nameId = entry.chapterData.levelNameKey, .num = chapter};
    PopupUIQueue::Instance().AddQueue("ChapterUnlockUIWindow", Args{info});
}

// The value of the first gold line among the equipment in use, or 0 without one; 15 means 15
// percent.
float GoldBonusPercent() {
    for (const Shared<EquipDataItem>& line : EquipManager::Instance().GetUseAllInfo()) {
        if (line->Id() == attribute::kGold) return line->value;
    }
    return 0;
}

// The loot collects over the whole run in GameChapterManager, and the snapshot stores it from
// there.
void AddToLoot(DropType type, int amount) {
    const auto drop = MakeShared<DropInfo>();
    drop->Name = type;
    GameChapterManager::Instance().getAward->AddAward(drop, amount);
}

struct LevelRewards {
    int gold = 0;
    int experience = 0;
};

/// What the level pays at this clear, before the bonus and the speed-up. The tutorial pays nothing.
LevelRewards BaseRewards(const LevelManager& levels, bool isFirstClear) {
    LevelRewards rewards;
    if (LevelDataManager::Instance().levelConfig->levelConfigTable->level == LevelManager::kTutorialLevel) {
        return rewards;
    }
    const Shared<GoldAndExpDropCoffConfig> row = ContentHelp::FindDicGoldAndExpDropCoffConfig(levels.chapter);
    // The row belongs to the chapter, and its columns are indexed by the difficulty's numeric
    // value.
    rewards.gold = row->GoldDropCoff.at(static_cast<int>(levels.difficulty));
    rewards.experience = row->ExpDropCoff.at(static_cast<int>(levels.difficulty));
    // A level worth 200 gold pays 65 when it is cleared again.
    if (!isFirstClear) rewards.gold = RoundToInt(static_cast<float>(rewards.gold) * kRepeatGoldShare);
    return rewards;
}

// The equipment bonus raises gold only, the speed-up doubles both. With 200 gold, 10 percent and a
// running speed-up: 200 + 20 = 220, then 440.
void GrantLevelRewards(LevelRewards rewards) {
    rewards.gold += RoundToInt(GoldBonusPercent() / 100 * static_cast<float>(rewards.gold));
    const int factor = Account().storData->IsSpeedUpEnd() ? 1 : kSpeedUpFactor;
    AddToLoot(DropType::JinBi, factor * rewards.gold);
    AddToLoot(DropType::UserExperience, factor * rewards.experience);
}

}  // namespace

// Ends play, then either closes the chapter or moves on to the next level. Both ways book the
// level through SetNextLevelData.
void GameManager::GameWin() {
    // With the settlement already open the run is over, so a late win must not pay or load
    // anything.
    if (IsSettlementShowing()) return SetIsGame(false);
    EndPause();
    const LevelManager& levels = LevelManager::Instance();
    const bool isLastLevel = levels.level >= ChapterEntry(levels.chapter).chapterData.maxLevel;
    // After the last level no further level needs a living hero, so a fallen one is left as it is.
    if (!isLastLevel && playerEntity->isDeath) RaiseFallenHero();
    // Has to follow RaiseFallenHero, whose broadcast reaches PlayerResurgence and switches play on
    // again.
    SetIsGame(false);

    Log::Info(Format("胜利：{0}", levels.level));
    joystick->ResetCurve();
    joystick->SetActivated(false);
    if (isLastLevel) {
        CompleteChapter();
    } else {
        GoToNextLevel();
    }
}

void GameManager::CompleteChapter() {
    const int chapter = LevelManager::Instance().chapter;
    ReportChapterPassed(chapter, LevelManager::Instance().difficulty);
    // Pays before the settlement opens, so that the loot is complete by then.
    SetNextLevelData();
    ChapterEntry(chapter).chapterDataSava->isPass = true;
    OpenSettlement();
    // Called once both the passed level and isPass are in the chapter's record; the index counts
    // from 0.
    Account().SetChapterData(chapter - 1);
    // The last chapter has no successor, and ChapterEntry would be out of range for one.
    if (chapter < Account().levelData->maxChapter) UnlockChapter(chapter + 1);
    EventCenter::Broadcast(MyEventType::GameComplete);
}

void GameManager::GoToNextLevel() {
    LevelManager& levels = LevelManager::Instance();
    UIManager::CloseUIWindow(kHud);
    // Must run before the level is counted up, because it books and pays whatever level
    // LevelManager holds.
    SetNextLevelData();
    Account().SetChapterData(levels.chapter - 1);
    ++levels.level;
    // A fashion show goes round in a circle: after level 4 the count reaches 5 and returns to 1.
    if (levels.IsFashionShow() && levels.level > kFashionShowLevels) levels.level = 1;
    Log::Info("游戏胜利——————加载下一关");
    playerEntity->DataRemove();
    UIManager::OpenUIWindow("MaskWindow", nullptr, true, {0.f, 1.f});

    // Runs when the fade is over. The hero is only switched off, because the next level's
    // LoadPlayer takes it over and switches it on again.
    const auto leave = [this] {
        LevelManager& next = LevelManager::Instance();
        next.StartLevel(next.chapter, next.level, next.difficulty, false);
        playerEntity->Object()->SetActive(false);
    };
    MyTimeManager::AddTimeTask(kFadeOutTime, {this, leave});
}

// A fashion show neither counts as progress nor pays. Otherwise the order matters: the first clear
// is detected before the progress is raised.
void GameManager::SetNextLevelData() {
    const LevelManager& levels = LevelManager::Instance();
    if (levels.IsFashionShow()) return;
    ChapterDataSava& progress = *ChapterEntry(levels.chapter).chapterDataSava;
    // With level 6 as the highest passed, a win at 7 is a first clear; the record then holds 7,
    // and the next win there is a repeat.
    const bool isFirstClear = levels.GetLevelDifficulty(progress) < levels.level;
    if (isFirstClear) {
        levels.SetLevelDifficulty(progress, levels.level);
        const int achievement = levels.chapter + AchievementData::GetLevelDiffId(levels.difficulty);
        EventCenter::Broadcast(MyEventType::Achievement, achievement, levels.level, false, false);
    }
    const LevelRewards rewards = BaseRewards(levels, isFirstClear);
    if (isFirstClear) {
        Log::Info(Format("初次通关：章节{0},关卡{1}", levels.chapter, levels.level));
        // Sent after the progress was raised, so the total can include this level.
        EventCenter::Broadcast(MyEventType::LevelChange, Account().GetPassAllLevelNum());
    } else {
        Log::Info(Format("重复通关：章节{0},关卡{1}", levels.chapter, levels.level));
    }
    GrantLevelRewards(rewards);
}

// A revive is offered only on foot and while the record has one left; in any other mode the loss
// goes straight to the settlement.
void GameManager::GameOver() {
    SetIsGame(false);
    if (LevelDataManager::Instance().levelPersisten->playerInfo->Resurgence() > 0 && gameMode == GameMode::RoleMode) {
        UIManager::OpenUIWindow("GameResurgenceWindow");
    } else {
        OpenSettlement();
    }
}

// Undoes what a loss or a win switched off. It answers the event, so it runs for a revive by the
// player and for RaiseFallenHero alike.
void GameManager::PlayerResurgence() {
    SetIsGame(true);
    joystick->SetActivated(true);
}

}  // namespace game
