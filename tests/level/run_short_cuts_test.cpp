#include "level/level_fixture.h"

namespace game::testing {
namespace {

using RunShortCutsTest = LevelFixture;

// A won level fades out for a second and then loads the next one by itself; a short cut that ends the run must not
// meet that load half way, whenever it comes.
TEST_F(RunShortCutsTest, EndARunAtAnyMomentOfTheChangeToTheNextLevel) {
    constexpr int kChangeFrames = 120;
    for (const std::string shortCut : {"lobby", "start 1 5 0"}) {
        for (int frames = 0; frames <= kChangeFrames; frames += 5) {
            SCOPED_TRACE(Format("{0} after {1} frames", shortCut, frames));
            Do("start 1 1 0");
            EventCenter::Broadcast(MyEventType::GameWin);
            session->RunFrames(frames);
            Do(shortCut);
            Do("wait 1.5");
            const Json state = State();
            ASSERT_EQ(state.Get("faults").AsInt(), 0);
            EXPECT_EQ(state.Get("level").AsInt(), shortCut == "lobby" ? 0 : 5);
            EXPECT_EQ(state.Get("scene").AsText() == "MainScene", shortCut == "lobby");
        }
    }
}

TEST_F(RunShortCutsTest, RefuseWhileACardOfTheHostHoldsTheGame) {
    Do("start 1 1 0\nopen GameResurgenceWindow\nwait 1\ntap VideoBtn");
    for (const char* shortCut : {"lobby", "start 1 2 0"}) {
        EXPECT_TRUE(HasText(Try(shortCut).Get("error").AsText(), "tap Host/Close")) << shortCut;
    }
    Do("wait 5\ntap Host/Close\nstart 1 2 0");
    EXPECT_EQ(State().Get("level").AsInt(), 2);
}

// However the lobby was reached, `state` gives the same chapter and level, and `autoplay` answers as for any goal.
TEST_F(RunShortCutsTest, TheLobbyHasNoLevelHoweverItWasReached) {
    const auto expectLevel = [this](int chapter, int level, const char* way) {
        const Json state = State();
        EXPECT_EQ(state.Get("chapter").Dump(), std::to_string(chapter)) << way;
        EXPECT_EQ(state.Get("level").Dump(), std::to_string(level)) << way;
    };
    Do("lobby");
    expectLevel(0, 0, "by the short cut at start-up");
    Do("open IntensifyUIWindow\nwait 1\ntap IntensifyUIWindow/BackGround/Area/Title/CloseButton\nwait 1");
    expectLevel(0, 0, "after a window that asks about the run");

    Do("start 2 3 1");
    expectLevel(2, 3, "in a level");
    const Json answer = Do("autoplay lobby");
    expectLevel(0, 0, "by autoplay from a level");
    EXPECT_EQ(answer.Get("result").Dump(), R"("lost")");  // It leaves by the pause window, which gives the run up.
    EXPECT_TRUE(answer.Get("seconds").IsNumber()) << answer.Dump();
    EXPECT_EQ(answer.Get("levels").Dump(), "0");
    EXPECT_EQ(answer.Get("revives").Dump(), "0");

    Do("tap Lobby/Canvas/MainDialog/Start");
    expectLevel(1, 1, "as soon as the lobby's start has asked for the level");
}

}  // namespace
}  // namespace game::testing
