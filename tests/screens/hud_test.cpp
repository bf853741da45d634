/*
 * Puts game state into the battle HUD and reads back what it draws, from the level strip and
 * objective to the target arrow and boss bars. Tests enter a level, then set shared managers such
 * as TaskManager or call the HUD's dialog directly. Timers, the arrow and the trailing boss bar
 * move with time, so those checks come after a wait. The HUD is reused between levels, so what one
 * level leaves behind must not disturb the next.
 */
#include "actors/enemies/boss_info.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/tasks/task_manager.h"
#include "screens/battle/hud/game_progress_ui_window.h"
#include "screens/battle_fixture.h"

namespace game::testing {
namespace {

class HudTest : public BattleFixture {
protected:
    static Ref<SceneObject> Part(const std::string& path) { return Node("GameProgressUIWindow", path); }
    static Ref<GameDialog> Hud() { return GameProgressUIWindow::Instance()->gameDialog; }

    /// "3 4 [5] 6 boss"
    static std::string Strip() {
        // An item whose Image is active counts as the boss, and one scaled above 1 is the current
        // level, put in brackets.
        Texts stops;
        for (const Ref<SceneObject>& item : Part("Contents")->Children()) {
            const std::string label = item->At("Image")->IsActiveSelf() ? "boss" : TextOf(item->At("Text"));
            stops.push_back(item->LocalScale().x > 1 ? "[" + label + "]" : label);
        }
        return Join(stops, " ");
    }

    static void Report(const std::string& conditionId, int now, int target) {
        TaskManager::Instance().presentTask->taskConditions = {
            {.id = conditionId, .nowAmount = now, .targetAmount = target}};
        // Setting the conditions tells nobody, so the change callback is called by hand.
        TaskManager::Instance().nowAmountAction();
    }
};

TEST_F(HudTest, TheStripFollowsTheLevelAndStopsAtTheChaptersEnds) {
    Enter();
    // With ten levels the strip of five keeps the current one in the middle, as in 2 3 [4] 5 6,
    // but stops at 1 and at 10: level 9 gives 6 to 10, not 7 to 11.
    Account().levelData->chapterDatas.at(0).chapterData.maxLevel = 10;
    const std::pair<int, const char*> cases[] = {
        {1, "[1] 2 3 4 5"}, {2, "1 [2] 3 4 5"}, {4, "2 3 [4] 5 6"}, {9, "6 7 8 [9] boss"}, {10, "6 7 8 9 [boss]"}};
    for (const auto& [level, strip] : cases) {
        Enter(level, 1);
        EXPECT_EQ(Strip(), strip);
        EXPECT_TRUE(Shows(Format("1-{0}", level))) << "the reused HUD shows its objective again";
        EXPECT_TRUE(Shows("Hard"));
    }
}

TEST_F(HudTest, AFashionTrialIsLeftByItsReturnButton) {
    Enter(1, static_cast<int>(LevelDifficulty::FashionShow));
    EXPECT_FALSE(Part("PauseBtn")->IsActive());
    EXPECT_FALSE(Part("Contents")->IsActive());
    Do("tap Return\nuntil MainScene");
    EXPECT_FALSE(IsOpen("GameProgressUIWindow"));
}

TEST_F(HudTest, TheObjectiveShowsCountsOrTheRaceClock) {
    Enter(1);
    EXPECT_TRUE(Shows("Goal: Defeat every enemy"));
    Report("Find1", 1, 4);
    // This condition's 3/4 must not replace the count on screen, which stays at 1/4 with the image
    // filled to 0.25.
    Report("Dialogue1", 3, 4);
    EXPECT_TRUE(Shows("1/4"));
    EXPECT_FLOAT_EQ(Part("Right/Level/Image")->GetComponent<Image>()->FillAmount(), 0.25f);

    LevelDataManager::Instance().levelConfig->levelInfo->gameTime = 90;
    Report("Surpass1", 0, 3);
    TaskManager::Instance().getEvent({});
    Do("wait 2");
    EXPECT_TRUE(Shows("01:27"));
    EXPECT_TRUE(Shows("Time:"));
}

TEST_F(HudTest, TheWaveTimerRunsInTheLevelAfterAPauseThatNeverEnded) {
    Enter(1);
    Hud()->SetWaveTimer(30);
    // No matching false follows, so the pause is still in force when the next level is entered. If
    // it carried over, the timer below would stand at 30 instead of reaching 28.
    EventCenter::Broadcast(MyEventType::GamePause, true);
    Enter(2);
    Do("wait 2");
    Hud()->SetWave(2, 3);
    Hud()->SetWaveTimer(30);
    Do("wait 1.7");
    EXPECT_TRUE(Shows("2/3"));
    EXPECT_TRUE(Shows("00:28"));
}

TEST_F(HudTest, ASecondHitDoesNotExtendTheFlash) {
    Enter();
    for (int hit = 0; hit < 2; ++hit) {
        EventCenter::Broadcast(MyEventType::PlayerBearAttack);
        EXPECT_TRUE(Part("FX_UI_shoushang_shanping")->IsActive());
        Do("wait 0.45");
    }
    // This is 0.9 seconds after the first hit but only 0.45 after the second, so a flash restarted
    // by the second hit could still be showing.
    EXPECT_FALSE(Part("FX_UI_shoushang_shanping")->IsActive());
}

TEST_F(HudTest, TheArrowPointsToAFarTargetAsTheCameraSeesIt) {
    Enter();
    const Shared<LevelProp> target = GameManager::Instance()->findTarget = MakeShared<LevelProp>();
    target->Distance = 5;
    // World x runs to the right on screen and z upwards, so a target along z turns the arrow to 90
    // degrees.
    const std::pair<Vec3, float> cases[] = {{{40, 0, 0}, 0}, {{0, 0, 40}, 90}, {{-40, 0, 0}, 180}, {{0, 0, -40}, 270}};
    for (const auto& [offset, angle] : cases) {
        target->InitPos = Hero()->Object()->Position() + offset;
        Do("wait 0.05");
        // DeltaAngle wraps around, so 359.9 counts as close to 0.
        EXPECT_NEAR(DeltaAngle(Part("Guide/Ring/Image")->LocalEulerAngles().z, angle), 0, 1);
        // The label leaves out the target's own Distance: 40 - 5 = 35.
        EXPECT_TRUE(Shows("35m"));
    }
    // Now only 40 - 29 = 11 units remain, near enough for the arrow to hide.
    target->Distance = 29;
    Do("wait 0.05");
    EXPECT_FALSE(Part("Guide")->IsActive());
}

TEST_F(HudTest, ABossEmptiesItsBarsOneAfterAnother) {
    Enter();
    const Ref<BaseBossEntity> boss = AddEnemy("Knuckles", 80);
    boss->baseInfo->SetMaxHp(3000);
    const struct {
        int id;
        float share;
        const char* label;
        float fill;
    } cases[] = {{1, 2500 / 3000.f, "X3", 0.5f}, {1, 0.6f, "X2", 0.8f}, {2, 1, "X5", 1}, {2, 0.3f, "X2", 0.5f}};
    for (const auto& [id, share, label, fill] : cases) {
        // Refilled before binding, so that each case starts from a full boss and the drop comes
        // after the bar is attached.
        boss->baseInfo->SetHp(boss->baseInfo->MaxHp());
        Hud()->InitBossHpItem(boss, id);
        boss->baseInfo->SetHp(boss->baseInfo->MaxHp() * share);
        EXPECT_TRUE(Shows(label));
        EXPECT_NEAR(Part("Current")->GetComponent<Slider>()->Value(), fill, 0.001f);
    }
    Do("wait 8");
    EXPECT_NEAR(Part("Trailing")->GetComponent<Slider>()->Value(), 0.5f, 0.001f);

    // Hiding the bar for an enemy that does not own it must leave Knuckles's bar in place.
    Hud()->HideBossHpItem(AddEnemy("Punk", 80));
    EXPECT_TRUE(Shows("Knuckles"));
    boss->baseInfo->SetHp(0);
    EXPECT_FALSE(Part("BossHpContent")->IsActive());
}

}  // namespace
}  // namespace game::testing
