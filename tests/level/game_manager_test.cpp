/*
 * Follows a run through wins, losses, pauses, revivals and a resumed game. Most steps are script
 * commands passed to Do, while events are broadcast and state is set directly where playing would
 * take too long or be left to chance. The run's hero, loot and canvas live in GameChapterManager,
 * the position in Levels(), and the snapshot for resuming in SaveDataManager. The tests compare
 * these after each step to see what is carried on and what is dropped.
 */
#include "engine/widgets/joystick.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "level/drops/drop_info.h"
#include "level/drops/game_get_award.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "level/level_fixture.h"
#include "level/loading/loading_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/fashion/fashion_config.h"
#include "screens/lobby/keep_fight_tip_window.h"
#include "shop/store/stor_data.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

class GameManagerTest : public LevelFixture {
protected:
    // Finds the first row of this kind in the run's loot. A kind that was not earned has no row
    // and counts as 0.
    static int Loot(DropType type) {
        for (const auto& row : GameChapterManager::Instance().getAward->DropInfos()) {
            if (row->dropInfo->Name == type) return row->num;
        }
        return 0;
    }

    // The saved value is itself JSON text inside the reply, so it has to be parsed a second time.
    Json SavedRunRecord() { return Json::Parse(Do("saved ResumeGameData4").Get("value").AsText()).Get("playerInfo"); }
};

// The hero and the canvas must be the very same objects in the second level, with only the
// position set back to the start.
TEST_F(GameManagerTest, AWinLeadsToTheNextLevelWithTheSameHeroHealthAndCanvas) {
    Do("start 1 1 1\nstick 0 1\nwait 0.5\nstick 0 0");
    const Ref<PlayerEntity> hero = Level().playerEntity;
    const Ref<SceneObject> canvas = Level().canvas;
    EXPECT_GT(hero->Object()->Position().x, 3);
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting));
    // A value that no refill would produce, so finding it in the next level shows that health was
    // carried over.
    Hero().SetHp(321);

    WinAndGoOn();
    EXPECT_EQ(State().Get("level").AsInt(), 2);
    EXPECT_EQ(Level().playerEntity, hero);
    EXPECT_EQ(Level().canvas, canvas);
    EXPECT_TRUE(canvas->IsActive());
    EXPECT_EQ(Hero().Hp(), 321);
    EXPECT_NEAR(hero->Object()->Position().x, 0, 0.1);
    // The harder difficulty has its own progress counter, and the normal one stays at 0.
    EXPECT_EQ(Progress(1).passLevelDifficulty, 1);
    EXPECT_EQ(Progress(1).passLevel, 0);
    EXPECT_TRUE(IsOpen("GameProgressUIWindow"));

    Do("stick 0 1\nwait 0.5");
    EXPECT_GT(hero->Object()->Position().x, 3) << "the new level's joystick steers it";
}

TEST_F(GameManagerTest, ARepeatedLevelPaysAShareOfItsGoldAndAllItsExperience) {
    Do("start 1 1 0");
    // This is the table's shared row, so the round numbers written into it are the ones that the
    // payments below use.
    const Shared<GoldAndExpDropCoffConfig> pay = ContentHelp::FindDicGoldAndExpDropCoffConfig(1);
    pay->GoldDropCoff.at(0) = 100;
    pay->ExpDropCoff.at(0) = 7;
    // Pays for the level without leaving it, so calling it again counts as a repeat.
    Level().SetNextLevelData();
    EXPECT_EQ(Loot(DropType::JinBi), 100);
    Level().SetNextLevelData();
    // The repeat is worth 32.5, and rounding a half to the even number makes it 32, so 100 + 32 =
    // 132.
    EXPECT_EQ(Loot(DropType::JinBi), 132) << "32.5 goes to the even neighbour";
    EXPECT_EQ(Loot(DropType::UserExperience), 14);

    Account().storData->AddEndTime_SpeedUp(60);
    Level().SetNextLevelData();
    // Doubling comes after rounding: 2 * 32 = 64 is added, not 65.
    EXPECT_EQ(Loot(DropType::JinBi), 132 + 2 * 32) << "the store's speed-up doubles both";
    EXPECT_EQ(Loot(DropType::UserExperience), 14 + 2 * 7);
}

TEST_F(GameManagerTest, TheLastLevelEndsInTheSettlementAndUnlocksTheNextChapterOnce) {
    Do("start 1 20 0");
    Account().SetUserLevel(50);  // So that the level's experience brings no level-up window.
    int completions = 0;
    EventCenter::Addlistener(MyEventType::GameComplete, Action<>(this, [&completions] { ++completions; }));
    EventCenter::Broadcast(MyEventType::GameWin);
    // A second win must change nothing, or the rewards of the chapter would be given twice.
    EventCenter::Broadcast(MyEventType::GameWin);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(IsOpen("GameOverWindow"));
    EXPECT_TRUE(Progress(1).isPass);
    // The record is JSON kept as text inside JSON, so the quote after the name is escaped in the
    // dump and the pattern needs the backslash.
    EXPECT_TRUE(HasText(Do("saved Chapter_1_Level_Data").Dump(), R"(isLock\":true)"));
    EXPECT_EQ(Ephemeral().selectionChapter.chapterData.chapter, 2);
    // News for the player is queued here instead of being shown over the settlement.
    EXPECT_FALSE(PopupUIQueue::Instance().IsEmpty());
}

TEST_F(GameManagerTest, ALossOffersAReviveWhileAnyIsLeft) {
    Do("start 1 1 0");
    EventCenter::Broadcast(MyEventType::GameOver);
    EXPECT_TRUE(IsOpen("GameResurgenceWindow"));
    EXPECT_FALSE(GameManager::IsGameing());

    Do("start 1 1 0");
    // Has to follow the start, because the first level begins a new run record with its revivals
    // restored.
    RunRecord().SetResurgence(0);
    EventCenter::Broadcast(MyEventType::GameOver);
    EXPECT_TRUE(IsOpen("GameOverWindow"));
    EXPECT_FALSE(IsOpen("GameResurgenceWindow"));
}

// Covers both ways in which a fall and a win can meet: the win is announced while the hero is
// down, or it is found to be due once he has been revived. Either way the next level must begin
// with full health and without a pause.
TEST_F(GameManagerTest, AHeroWhoFallsAsTheLevelIsWonFightsOnInTheNext) {
    for (const bool isWonByRevival : {false, true}) {
        SCOPED_TRACE(isWonByRevival);
        Do("start 1 1 0\ngive ZuanShi 50\nwait 2");
        Hero().SetHp(0);
        // Marks the tasks as done without announcing it, so the level does not move on by itself
        // at this point.
        Level().bCompleteLevelAllTask = true;
        if (isWonByRevival) {
            Do("until GameResurgenceWindow\nwait 1\ntap ResurgenceBtn");
        } else {
            Do("wait 0.5");
            // Announces the win half a second after the fall, with no revival asked for.
            EventCenter::Broadcast(MyEventType::CompleteLevelAllTask);
        }
        AwaitNextLevel();

        EXPECT_EQ(Levels().level, 2);
        EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
        EXPECT_FALSE(Level().playerEntity->IsThisPausing());
        // Health alone would not show that he can act again, so the level is also played to a win.
        EXPECT_EQ(Do("autoplay level").Get("result").AsText(), "won");
    }
}

TEST_F(GameManagerTest, AWoundedHeroMeetsTheDoctorInsteadOfTheArmsDealer) {
    Do("start 1 4 0\ngive ZuanShi 30");
    // Health is carried into the next level, where a hero below half of his maximum gets the other
    // merchant.
    Hero().SetHp(100);
    WinAndGoOn();
    Do("autoplay NpcShopUIWindow\nwait 1");
    // Recognises the doctor by her localised text on the screen.
    EXPECT_TRUE(HasText(Do("look").Dump(), Localised(10090)));
    Do("tap Buttons/Diamonds\nuntil BuffTipsUIWindow 2");
}

TEST_F(GameManagerTest, TheJoystickIsHiddenDuringACutscene) {
    // The cutscene is still running after 2 seconds and must be over by 7.
    Do("start 1 20 0\nwait 2");
    EXPECT_FALSE(Level().joystick->IsVisible());
    Do("wait 5");
    EXPECT_TRUE(Level().joystick->IsVisible());
}

// Difficulty 3 is the fashion show. It has four levels, so a win in the fourth leads back to the
// first, and none of its wins may add progress, gold or a snapshot.
TEST_F(GameManagerTest, TheFashionShowLoopsAndLeavesNoTrace) {
    Do("start 1 4 3");
    WinAndGoOn();
    EXPECT_EQ(Levels().level, 1);
    WinAndGoOn();
    EXPECT_EQ(Levels().level, 2);
    EXPECT_EQ(Progress(1).TotalLevel(), 0);
    EXPECT_EQ(Loot(DropType::JinBi), 0);
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting));
}

TEST_F(GameManagerTest, TheClockRestsOnlyInAPauseAfterTheEndAndTheJoystickInEveryPause) {
    Do("start 1 1 0\nwait 1.5");
    GameSettingsMangaer::Instance().SetPause(true);
    Do("wait 3");
    // The clock shows whole seconds: 1.5 + 3 = 4.5 gives 4, so the three paused seconds were
    // counted.
    EXPECT_EQ(Level().gameTimeInfo->gameTimeInfo, 4);
    EXPECT_FALSE(Level().joystick->IsVisible());
    GameSettingsMangaer::Instance().SetPause(false);
    EXPECT_TRUE(Level().joystick->IsVisible());

    Level().SetIsGame(false);  // As a win or a loss does.
    GameSettingsMangaer::Instance().SetPause(true);
    Do("wait 2");
    EXPECT_EQ(Level().gameTimeInfo->gameTimeInfo, 4);
    GameSettingsMangaer::Instance().SetPause(false);
    Do("wait 1.1");
    // The two seconds of the second pause are left out: 4.5 + 1.1 = 5.6 gives 5.
    EXPECT_EQ(Level().gameTimeInfo->gameTimeInfo, 5);
}

TEST_F(GameManagerTest, ASnapshotNeverPointsBeyondTheChapter) {
    Do("start 1 20 0");
    // One past the last level of the chapter, so the stored number is held at 20.
    Level().SaveGame(21);
    EXPECT_EQ(SaveDataManager::GetInt(resume::kLevel), 20);
}

TEST_F(GameManagerTest, AContinuedRunHasItsLevelDifficultyAndHealthAndWritesNoSnapshotUntilTheNext) {
    Do("start 1 2 2");
    Hero().SetHp(200);
    WinAndGoOn();
    EXPECT_EQ(SavedRunRecord().Get("hp").AsFloat(), 200);

    // Wipes the run and sets another difficulty, so that what is found after loading can only come
    // from the snapshot.
    GameChapterManager::Instance().Clear();
    Levels().difficulty = LevelDifficulty::Normal;
    // Tells the coming scene change to resume the stored run. The flag is used up by it, as is the
    // mark that a run is waiting.
    KeepFightTipWindow::bIsKeep = true;
    LoadingManager::Instance().ChangeScene(SceneType::GameScene, true, true);
    AwaitNextLevel();
    EXPECT_EQ(Levels().level, 3);
    EXPECT_EQ(Levels().difficulty, LevelDifficulty::Nightmare);
    EXPECT_EQ(Hero().Hp(), 200);
    EXPECT_FALSE(KeepFightTipWindow::bIsKeep);
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting));

    // Continuing writes nothing, but the first win after it stores the run again, now at level 4.
    WinAndGoOn();
    EXPECT_TRUE(SaveDataManager::GetBool(resume::kIsWaiting));
    EXPECT_EQ(SaveDataManager::GetInt(resume::kLevel), 4);
}

TEST_F(GameManagerTest, ATrialFashionAddsHealthAndAttackButStaysOutOfTheSnapshot) {
    Do("start 1 2 0");
    // A reference into the table, so a row that is missing and made here is also the one the game
    // looks up.
    Shared<FashionConfig>& row = ContentManager::Instance().DicFashionConfig[static_cast<int>(EMFashion::死神)];
    if (!row) row = MakeShared<FashionConfig>();
    // Property 10001 adds to health and 10003 to attack, as the expectations below show.
    std::tie(row->prop1ID, row->prop1Val, row->prop2ID, row->prop2Val) = std::tuple(10001, 100.f, 10003, 20.f);
    const float health = Hero().MaxHp();
    const float attack = Hero().Atk();

    GameManager::tryOn = EMFashion::死神;
    Level().EquipFashionTryOn(EMFashion::死神);
    EXPECT_EQ(Hero().Hp(), health + 100);
    EXPECT_EQ(Hero().Atk(), attack + 20);
    Level().SaveGame(3);
    // The snapshot holds the maximum without the trial's 100, while the running record keeps it
    // included. Otherwise a resumed run would keep the bonus for good.
    EXPECT_EQ(SavedRunRecord().Get("fMaxHP").AsFloat(), health);
    EXPECT_EQ(RunRecord().MaxHP(), health + 100);

    Hero().SetHp(1);
    Level().UnequipFashionTryOn();
    // Taking the outfit off also heals: health goes from 1 to the full maximum without the bonus.
    EXPECT_EQ(Hero().Hp(), health);
    EXPECT_EQ(Hero().Atk(), attack);
    EXPECT_FALSE(Levels().fishionShow);
}

TEST_F(GameManagerTest, ATrialIsOfferedFromTheEndOfChapterTwoUntilOneHasBeenTaken) {
    Do("start 1 2 0");
    // Sets the flags that let chapter 2 be started at all.
    Progress(1).isPass = Progress(2).isLock = true;
    // Level 19 is one short, and at 20 the offer depends on whether a trial was taken before.
    for (const auto& [passed, hasTried, isOffered] :
         {std::tuple(19, false, false), {20, true, false}, {20, false, true}}) {
        // Both conditions are set before the start, since the offer is made as the level begins.
        Progress(2).passLevel = passed;
        SaveDataManager::SetBool("IsShowFashionTryOn", hasTried);
        Do("start 2 1 0\nwait 0.5");
        EXPECT_EQ(IsOpen("FashionTryOnWindow"), isOffered) << passed;
    }
}

TEST_F(GameManagerTest, ClearingARunTakesItsHeroCanvasAndLists) {
    Do("start 1 1 0");
    GameChapterManager& run = GameChapterManager::Instance();
    const Ref<PlayerEntity> hero = run.playerEntity;
    run.AddBuffToIgnoreBuffs("Shield");
    // The same name twice is kept once.
    run.AddBuffToIgnoreBuffs("Shield");
    EXPECT_EQ(run.IgnoreBuffs.size(), 1u);
    // Puts gold into the loot, so that finding none after the clearing means something.
    Level().SetNextLevelData();

    run.Clear();
    EXPECT_EQ(Levels().chapter, 0);
    EXPECT_TRUE(run.IgnoreBuffs.empty());
    EXPECT_EQ(Loot(DropType::JinBi), 0);
    LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
    // The old objects go with the scene change, which needs frames to run.
    session->RunFrames();
    // This reference was never reset here: it turns false because its object has been destroyed.
    EXPECT_FALSE(hero);
    EXPECT_FALSE(GameManager::GameUICanvas);
    EXPECT_FALSE(GameManager::Instance());
}

}  // namespace
}  // namespace game::testing
