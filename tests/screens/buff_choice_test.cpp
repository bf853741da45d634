/*
 * Drives the buff choice window by script and checks which buffs reach the award list, what a
 * payment buys and whether the game pauses. The fixture enters the quiet level with 100 diamonds.
 * Open puts fresh pools into the level's configuration and only then opens the window, so the draw
 * comes from them. Award list and balance carry over between Opens within a test, so later
 * expectations include earlier picks.
 */
#include "combat/buffs/buff_able.h"
#include "combat/buffs/buff_manager.h"
#include "combat/buffs/offers/get_buff_info.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "screens/battle_fixture.h"
#include "shop/store/stor_data.h"

namespace game::testing {
namespace {

constexpr const char* kChoice = "BuffUIWindow";
constexpr const char* kTips = "BuffTipsUIWindow";

class BuffChoiceTest : public BattleFixture {
protected:
    BuffChoiceTest() {
        Enter();
        Account().SetUserDiamond(100);
    }

    /// Opens it with one buff to offer, and one after a reset; "" is none.
    void Open(int picks, const std::string& first, const std::string& afterReset = {}) {
        const Shared<GetBuffInfo> pools = MakeShared<GetBuffInfo>();
        // An empty name leaves the group unset, which is how the tests get a draw with nothing in
        // it.
        if (!first.empty()) pools->getBuffsGroup1 = {{first, 1}};
        if (!afterReset.empty()) pools->adGetBuffsGroup1 = {{afterReset, 1}};
        LevelDataManager::Instance().levelConfig->getBuffInfo = pools;
        UIManager::OpenUIWindow(kChoice, nullptr, true, {picks});
        Do("wait 0.5");
    }

    bool ShowsBuff(const std::string& name) { return Shows(BuffManager::GetBuffInfo(name)->GradedName()); }
    static const Texts& Gained() { return GameChapterManager::Instance().getAward->allBuffs; }
};

TEST_F(BuffChoiceTest, GivesOnePickPerLevelAsItClosesAndAnnouncesEach) {
    Open(2, "AtkUp", "CritUp");
    EXPECT_TRUE(GameManager::Instance()->IsThisPausing());
    // The first Card1 takes AtkUp, Diamonds swaps the next offer for the reset pool, and the
    // second Card1 takes CritUp.
    Do("tap Card1\nwait 1\ntap Diamonds\nwait 1\ntap Card1\nwait 1");
    EXPECT_TRUE(ShowsBuff("Z_CritUp")) << "the second card is back after an offer of one";
    // AtkUp is already chosen here, but the hero gets nothing until the window closes.
    EXPECT_FALSE(Hero()->buffAble->HasBuff("AtkUp"));

    Do("tap Decline\nwait 1");
    EXPECT_EQ(Gained(), (Texts{"AtkUp", "CritUp"}));
    EXPECT_TRUE(Hero()->buffAble->HasBuff("CritUp"));
    EXPECT_FALSE(GameManager::Instance()->IsThisPausing());
    EXPECT_TRUE(ShowsBuff("AtkUp"));
    // The tips take turns: AtkUp first, CritUp 1.6 seconds later, and after another 1.6 the window
    // is gone.
    Do("wait 1.6");
    EXPECT_TRUE(ShowsBuff("CritUp"));
    Do("wait 1.6");
    EXPECT_FALSE(IsOpen(kTips));
}

TEST_F(BuffChoiceTest, DoublePowerReplacesThePickOrAddsToItAndIsPaidOnce) {
    Open(0, "AtkUp");
    Do("tap Card1\nwait 1");
    const Ref<SceneObject> diamonds = Node(kChoice, "Diamonds");
    const Ref<SceneObject> video = Node(kChoice, "Video");
    Account().storData->m_isNoAds = true;
    // Both presses fall within one frame and only the first may count: one Z_AtkUp, and the
    // balance still at 100.
    Press(video);
    Press(diamonds);
    Do("wait 1");
    EXPECT_EQ(Gained(), Texts{"Z_AtkUp"});
    EXPECT_EQ(Account().UserDiamond(), 100);

    Account().storData->m_isNoAds = false;
    Open(1, "PlayerShield");
    Do("tap Card1\nwait 1\ntap Diamonds\nwait 1");
    // AtkUp was replaced by its Z_ form, while PlayerShield stays and MaxHpUp joins it. This time
    // diamonds pay, 100 - 20 = 80.
    EXPECT_EQ(Gained(), (Texts{"Z_AtkUp", "PlayerShield", "MaxHpUp"}));
    EXPECT_EQ(Account().UserDiamond(), 80);
}

TEST_F(BuffChoiceTest, ACardCannotBePickedWhileTheOfferIsReset) {
    Open(1, "AtkUp", "CritUp");
    Press(Node(kChoice, "Diamonds"));
    Do("wait 0.2");
    // Only 0.2 seconds into the reset, so this press must not take either buff.
    Press(Node(kChoice, "Card1"));
    Do("wait 1");
    EXPECT_TRUE(ShowsBuff("CritUp"));
    Do("tap Card1\nwait 1\ntap Card2\ntap Decline\nwait 1");
    EXPECT_EQ(Gained(), Texts{"CritUp"});
}

TEST_F(BuffChoiceTest, AWatchedVideoResetsTheOffer) {
    Open(1, "AtkUp", "CritUp");
    // Skipping the video keeps AtkUp on offer; only watching it through and closing it brings the
    // reset pool.
    Do("tap Buttons/Video\nwait 1\ntap Host/Skip\nwait 1");
    EXPECT_TRUE(ShowsBuff("AtkUp"));
    Do("tap Buttons/Video\nwait 6\ntap Host/Close\nwait 1");
    EXPECT_TRUE(ShowsBuff("CritUp"));
}

TEST_F(BuffChoiceTest, AnEmptyDrawNeverLeavesThePlayerStuck) {
    Open(1, "");
    EXPECT_FALSE(IsOpen(kChoice));
    EXPECT_FALSE(IsOpen(kTips));
    EXPECT_FALSE(GameManager::Instance()->IsThisPausing());

    Open(3, "PlayerShield");
    // The reset pool is empty, so PlayerShield stays on offer. After it is taken nothing is left
    // to draw, and the window closes with two picks unused.
    Do("tap Diamonds\nwait 1");
    EXPECT_TRUE(ShowsBuff("PlayerShield"));
    Do("tap Card1\nwait 1");
    EXPECT_FALSE(IsOpen(kChoice));
    EXPECT_EQ(Gained(), Texts{"PlayerShield"});
}

TEST_F(BuffChoiceTest, EveryOfferedBuffFitsItsCard) {
    for (const auto& [name, buff] : BuffManager::All()) {
        if (!buff->displayToPlayer || buff->IconName.empty()) continue;
        Open(1, name);
        EXPECT_EQ(FromJson<Texts>(Do("look")["overflows"]), Texts{}) << name;
        UIManager::CloseUIWindow(kChoice, false);
    }
}

}  // namespace
}  // namespace game::testing
