/*
 * Checks when the waves of a kill task come and when the task may end. `Fight` writes a task of
 * one-enemy waves with ten seconds between them; the tests then kill, pause or change level and
 * compare the wave count, the living enemies and the present task. The task ends only when no
 * enemy is alive, still appearing or being summoned.
 */
#include "foundation/tables/game_config_assets.h"
#include "task_fixture.h"

namespace game::testing {
namespace {

class KillTaskTest : public TaskFixture {
protected:
    /// Each wave has one enemy, too far off to notice the hero.
    void Fight(int waves, const std::string& groupFields = {}, float waitActiveTime = 0) {
        // The outer killObjects list holds the waves and the inner one the enemies of a wave;
        // `groupFields` therefore has to end with a comma.
        std::string group = "[{" + groupFields + "killObjects: [";
        for (int i = 0; i < waves; ++i) {
            group += "{name: Wave" + ToText(i) + ", isPlayCrateFX: true, killObjects: [{bossPrefabPath: Punk, " +
                     Format("position: [90, 0, {0}], waitActiveTime: {1}", 5 * i, waitActiveTime) + "}]},";
        }
        Play({"{taskType: KillBoss, index: 1}", kEndless}, {}, group + "]}]");
        GameConfigAssets::Instance().killTaskWaveTimeSpace = 10;
    }

    static int WavesIn() { return Data().levelEphemeral->killWave; }
    static int Alive() { return Count(Level().allBossList); }
};

TEST_F(KillTaskTest, WavesComeOnATimerThatAPauseFreezes) {
    Fight(3);
    Wait(9);
    EXPECT_EQ(WavesIn(), 1);
    EXPECT_TRUE(Shows("1/3"));
    EventCenter::Broadcast(MyEventType::GamePause, true);
    Wait(20);
    EXPECT_EQ(WavesIn(), 1);
    EventCenter::Broadcast(MyEventType::GamePause, false);
    // 9 seconds before the pause and 2.5 after it pass the ten, while the 20 paused ones do not
    // count. Nothing has been killed, so two enemies live.
    Wait(2.5f);
    EXPECT_EQ(Alive(), 2);

    Kill(Level().allBossList.front());
    EXPECT_EQ(WavesIn(), 2) << "only the latest wave hurries the next";
    // With the second wave's enemy dead, the third wave comes at once instead of ten seconds
    // later.
    KillAll();
    EXPECT_EQ(WavesIn(), 3);
    Wait(1);
    EXPECT_TRUE(Shows("3/3"));
    EXPECT_EQ(Present(), "Task1");
    KillAll();
    Wait(0.2f);
    EXPECT_EQ(Present(), "Task2");
    EXPECT_FALSE(Shows("3/3"));
}

TEST_F(KillTaskTest, WaitsForAWaveThatIsStillAppearing) {
    Fight(2);
    Wait(10.4f);
    ASSERT_EQ(WavesIn(), 2);
    // The second wave is counted but its enemy is not in the list yet. Killing the one that is
    // there empties the list, and the task still has to wait.
    ASSERT_EQ(Alive(), 1);
    KillAll();
    Wait(1);
    EXPECT_EQ(Present(), "Task1");
    KillAll();
    Wait(0.2f);
    EXPECT_EQ(Present(), "Task2");
}

TEST_F(KillTaskTest, WaitsForASummons) {
    Fight(2, "isAllCreate: true, ");
    Wait(1.5f);
    EXPECT_EQ(Alive(), 2);
    EXPECT_FALSE(Shows("/2\""));
    // Stands for a summons under way: the list becomes empty, but this count keeps the task open.
    Level().OnCreatingBossCount = 1;
    KillAll();
    Wait(0.5f);
    EXPECT_EQ(Present(), "Task1");
}

TEST_F(KillTaskTest, AnEnemyShowsAfterItsWaitAndWakesHalfASecondLater) {
    Fight(1, {}, 2);
    Wait(2.2f);
    const Ref<BaseBossEntity> enemy = Scenes::FindComponent<BaseBossEntity>();
    // With a wait of 2 the model is still hidden at 2.2 seconds, shown at 2.65 and awake by 3.15.
    EXPECT_FALSE(enemy->model->IsActive());
    Wait(0.45f);
    EXPECT_TRUE(enemy->model->IsActive());
    EXPECT_FALSE(enemy->IsActivate());
    Wait(0.5f);
    EXPECT_TRUE(enemy->IsActivate());
}

TEST_F(KillTaskTest, NoWaveFollowsIntoTheNextLevel) {
    Fight(3);
    // The second wave is about two seconds away when the level changes; a timer that lived on
    // would go off during the five seconds below and raise the count.
    Wait(8);
    WinAndGoOn();
    Wait(5);
    EXPECT_EQ(WavesIn(), 1);
}

}  // namespace
}  // namespace game::testing
