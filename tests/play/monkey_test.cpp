/*
 * Plays the game through scripted commands and checks that untimely input leaves no wrong state
 * behind. The first suite repeats random input from a fixed seed and follows each round with an
 * automatic walk to the lobby. The other tests set a tap, an exit or a win against a transition
 * that is still running, then read the outcome from State() or from the scene.
 */
#include "actors/enemies/base_boss_entity.h"
#include "engine/scene/scenes.h"
#include "level/control/game_manager.h"
#include "support/game_fixture.h"

namespace game::testing {
namespace {

/// By the chapter that the player has reached; 0 for a first start.
class MonkeyTest : public GameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MonkeyTest, RandomInputCausesNoFaultAndNeverTrapsThePlayer) {
    // Parameters 0, 2 and 6 give seeds 1, 3 and 7, so each case has its own.
    options.seed = 1 + GetParam();
    if (GetParam() > 0) Do(Format("profile {0}", GetParam()));
    for (int round = 0; round < 3; ++round) Do("monkey 300\nautoplay lobby");
}

INSTANTIATE_TEST_SUITE_P(Play, MonkeyTest, ::testing::Values(0, 2, 6));

using HastyTapTest = GameFixture;

TEST_F(HastyTapTest, AWindowThatIsClosingIgnoresItsButtons) {
    Do("lobby\ngive ZuanShi 500\ntap Title/Stamina\nwait 1\ntap Panel/Buy");
    const int diamonds = State().At("diamonds").AsInt();
    EXPECT_LT(diamonds, 500);
    // Try, since these taps may be refused; what counts is that the balance stays as the first
    // purchase left it.
    Try("tap Panel/Buy");
    Try("tap Panel/Close");
    EXPECT_EQ(State().At("diamonds").AsInt(), diamonds);

    Do("autoplay lobby\ntap Title/Stamina\nwait 1\ntap Panel/Close\nwait 1");
    EXPECT_EQ(State().At("windows").Dump(), "[]");
}

TEST_F(HastyTapTest, LeavingTheFashionShowAtOnceBringsNoEnemies) {
    for (int frames = 1; frames < 16; ++frames) {
        Do("lobby\nstart 1 1 3");
        session->RunFrames(frames);
        Do("tap Return\nuntil MainScene\nwait 1");
        EXPECT_EQ(Scenes::FindComponents<BaseBossEntity>().size(), 0u) << "after " << frames << " frames";
    }
}

TEST_F(HastyTapTest, APauseJustBeforeTheWinDoesNotHoldUpTheNextLevel) {
    Do("start 1 1 0\nwait 1\ntap PauseBtn\nwait 0.1");
    EventCenter::Broadcast(MyEventType::GameWin);
    Do("wait 4");
    EXPECT_EQ(State().At("level").AsInt(), 2);
    EXPECT_EQ(State().At("windows").Dump(), R"(["GameProgressUIWindow"])");
    EXPECT_FALSE(GameManager::Instance()->IsThisPausing());
}

}  // namespace
}  // namespace game::testing
