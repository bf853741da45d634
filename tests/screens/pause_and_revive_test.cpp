/*
 * Drives a real fight to check that pausing stops time until play resumes, and that death offers a
 * revive before the run is settled. The pause fixture enters the level in its constructor, so a
 * test starts with the fight running. The revive fixture builds on that and adds a way to kill the
 * hero and wait for the prompt.
 */
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/damage/damage_manager.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "level/data/level_persisten_data.h"
#include "playerdata/rewards/item_tools.h"
#include "screens/battle/current_run.h"
#include "screens/battle/revive/game_resurgence_dialog.h"
#include "screens/battle_fixture.h"

namespace game::testing {
namespace {

constexpr const char* kPrompt = "GameResurgenceWindow";

class PauseTest : public BattleFixture {
protected:
    PauseTest() { Enter(); }

    // Resuming has three parts that can fail separately: the time scale, the level's pause flag
    // and the joystick.
    static bool IsPlaying() {
        const Ref<GameManager> level = GameManager::Instance();
        return Time::Scale() == 1 && !level->IsThisPausing() && level->joystick->IsActivated();
    }
};

TEST_F(PauseTest, StopsTimeAndListsEveryStack) {
    for (const auto& [name, stacks] : {std::pair("AtkUp", 5), {"AtkSpeedUp1", 5}, {"CritUp", 2}}) {
        for (int i = 0; i < stacks; ++i) Hero()->buffAble->AddBuff(name);
    }
    Do("tap PauseBtn\nwait 0.5");
    EXPECT_EQ(Time::Scale(), 0);
    const std::vector<Ref<SceneObject>> rows = Node("PauseUIWindow", "Viewport/Content")->Children();
    // Each stack gets a row of its own: 5 + 5 + 2 = 12. Inactive children are not counted.
    EXPECT_EQ(std::ranges::count_if(rows, &SceneObject::IsActive, [](auto row) { return row.Get(); }), 12);
    EXPECT_TRUE(Shows(BuffManager::GetBuffInfo("AtkUp")->GradedName()));
    Do("tap GoOn\nwait 0.1");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PauseTest, TimeGoesOnIfItIsClosedOrCoveredWhileItComesIn) {
    GameManager::Instance()->PauseGame();
    // No time has passed since the pause, so the window is still on its way in.
    Press(Node("PauseUIWindow", "GoOn"));
    Do("wait 1");
    EXPECT_TRUE(IsPlaying());

    GameManager::Instance()->PauseGame();
    Do("open BuffUIWindow\ntap Card1\nwait 1\ntap Decline\nwait 1\ntap GoOn\nwait 0.1");
    EXPECT_TRUE(IsPlaying());
}

TEST_F(PauseTest, LeavingSettlesWithoutARevive) {
    Do("tap PauseBtn\nwait 0.5\ntap Btns/Back\nwait 0.5");
    EXPECT_FALSE(IsOpen(kPrompt));
    EXPECT_EQ(TextOf(Node("GameOverWindow", "timeText")), "4");
    EXPECT_TRUE(Shows("Chapter 1"));
}

class ReviveTest : public PauseTest {
protected:
    // Buffs go first so that they have no say in the blow. The 0.4 seconds at the end already
    // belong to the prompt's countdown.
    void Die() {
        Hero()->buffAble->ClearAllBuff();
        DamageSendInfo blow{.damage = 1e6f};
        blow.SetTrueDamage(true);
        DamageManager::TransmitDamage(nullptr, Hero(), blow);
        Do(Format("until {0} 10\nwait 0.4", kPrompt));
    }
};

TEST_F(ReviveTest, EachDiamondReviveCostsMoreAndATokenComesFirst) {
    Account().SetUserDiamond(1000);
    Die();
    EXPECT_TRUE(Shows("Remaining: 3/3"));  // Each language has its own colon.
    Do("tap ResurgenceBtn\nwait 0.5");
    EXPECT_EQ(Account().UserDiamond(), 950);
    EXPECT_FALSE(Hero()->isDeath);
    EXPECT_TRUE(IsPlaying());
    EXPECT_TRUE(Shows("1-5"));

    // The token pays for the second revive, so the diamond prices are 50 and then 100: 1000 - 50 -
    // 100 = 850.
    Props().SetPropInfo(ItemTools::FuHuo, 1);
    Die();
    EXPECT_TRUE(Shows("1/1"));
    Do("tap ResurgenceBtn\nwait 0.5");
    EXPECT_FALSE(Props().GetInfo(ItemTools::FuHuo));

    Die();
    Do("tap ResurgenceBtn\nwait 0.5");
    EXPECT_EQ(Account().UserDiamond(), 850);
    EXPECT_EQ(current_run::Record().Resurgence(), 0);
}

TEST_F(ReviveTest, TheCountdownRunsOutAndThenNothingCanBeBought) {
    Account().SetUserDiamond(1000);
    Die();
    const Ref<SceneObject> revive = Node(kPrompt, "ResurgenceBtn");
    // At a scale of 0.5, say, 3 seconds of countdown take 6 real ones, of which Die has spent 0.4.
    // That leaves 7 of 10 seconds, hence the text and the fill of 0.7.
    session->RunSeconds(3 / Time::Scale() - 0.4f);  // A death slows the game's time.
    EXPECT_TRUE(Shows("7"));
    EXPECT_NEAR(Node(kPrompt, "LevelImage")->GetComponent<Image>()->FillAmount(), 0.7f, 0.01f);

    Do("until GameOverWindow 11");
    ASSERT_TRUE(revive->IsActive());
    Press(revive);
    Do("wait 1");
    EXPECT_EQ(Account().UserDiamond(), 1000);
    EXPECT_TRUE(Hero()->isDeath);
}

TEST_F(ReviveTest, AVideoRevivesOnceAndOnlyIfItIsWatched) {
    Die();
    Do("tap VideoBtn\nwait 1\ntap Host/Skip\nwait 1");
    EXPECT_TRUE(Hero()->isDeath);
    Do("tap VideoBtn\nwait 6\ntap Host/Close\nwait 1");
    EXPECT_FALSE(Hero()->isDeath);
    Die();
    EXPECT_FALSE(Node(kPrompt, "VideoBtn")->IsActive());
}

TEST_F(ReviveTest, TheCountdownWaitsForTheDiamondShop) {
    Die();
    Node(kPrompt, "GameResurgenceDialog")->GetComponent<GameResurgenceDialog>()->PausingThis(true);
    EventCenter::Broadcast(MyEventType::UIPanelsNew, "BuyDiamUIWindow", true);
    EventCenter::Broadcast(MyEventType::UIPanelsNew, "AwardWindow", false);
    // Closing another window must not restart the countdown. 16 seconds would show it, as the
    // countdown does end within that span after the diamond window has closed.
    Do("wait 16");
    EXPECT_TRUE(IsOpen(kPrompt));
    EventCenter::Broadcast(MyEventType::UIPanelsNew, "BuyDiamUIWindow", false);
    Do("until GameOverWindow 16");
}

}  // namespace
}  // namespace game::testing
