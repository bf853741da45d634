/*
 * Plays real levels in the vampire outfit through session commands, and checks that its special
 * acts stay away where they would not fit.
 */
#include "actors/hero/body_fashion.h"
#include "foundation/fsm/state_type.h"
#include "level/level_fixture.h"
#include "progression/fashion/fashion_manager.h"

namespace game::testing {
namespace {

class VampireLevelTest : public LevelFixture {
protected:
    // The outfit is unlocked and put on before the level starts, so the hero enters already
    // wearing it.
    void StartAt(int level) {
        Do("profile 3");
        FashionManager::Instance().UnlockFasion(body_fashion::kVampire);
        FashionManager::Instance().SetFasion(FashionType::Body, body_fashion::kVampire, true);
        Do(Format("start 1 {0} 0\nwait 0.1", level));
    }
    static std::string HeroState() { return Level().playerEntity->FsmStateType(); }
};

TEST_F(VampireLevelTest, ItKeepsItsShapeForTheLastFight) {
    StartAt(20);
    // The two seconds count from the boss's appearance, when a change of shape would have begun.
    ASSERT_TRUE(session->RunUntil([] { return !Level().allBossList.empty(); }, 10));
    Do("wait 2");
    EXPECT_NE(HeroState(), StateType::XiXueGuiEndState);
    EXPECT_FALSE(Hero().isLockHp);
}

TEST_F(VampireLevelTest, InACarItHasNoActs) {
    StartAt(8);
    EXPECT_EQ(HeroState(), StateType::StandState);
    EXPECT_EQ(Do("autoplay level").At("result").AsText(), "won");
}

}  // namespace
}  // namespace game::testing
