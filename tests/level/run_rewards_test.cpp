// Experience within a run, and the merchant.

#include "combat/buffs/buff_able.h"
#include "foundation/tables/content_manager.h"
#include "level/drops_fixture.h"
#include "level/experience/xp_info.h"

namespace game::testing {
namespace {

// Fixes the cost of the first three levels at 100, 150 and 200, so that the expected sums do not
// hang on the game's own table.
class ExperienceTest : public DropsFixture {
protected:
    void SetUp() override {
        EnterQuietLevel();
        for (int level = 1; level <= 3; ++level) {
            ContentManager::Instance().DicGmaeXPLevelConfig.At(level)->nextLevelXP = 50 + 50 * level;
        }
    }
    static XPInfo& Xp() { return *Data().levelPersisten->xpInfo; }
};

TEST_F(ExperienceTest, AGainCarriesThroughLevelsAndIsBookedAfterTheBar) {
    int rest = 0;
    float start = 0;
    float end = 0;
    // 300 is the new total and not a gain on top of 20: 100 and 150 pay for two levels and 50 is
    // left. The bar runs from 20 / 100 = 0.2 to 50 / 200 = 0.25.
    EXPECT_EQ(XPInfo::GetLevelUpCount(0, 20, 300, rest, start, end), 2);
    EXPECT_FLOAT_EQ(start, 0.2f);
    EXPECT_FLOAT_EQ(end, 0.25f);
    EXPECT_THROW(Xp().SetXP(1'000'000), Error);

    Xp().SetXP(0);
    EXPECT_FALSE(IsOpen("MessageWindow"));
    Xp().SetXP(300);
    Do("wait 1.4");
    // The level is booked when the bar has finished, so 1.4 seconds after the gain it is still the
    // old one.
    EXPECT_EQ(Xp().xpLevel, 0);
    Do("until BuffUIWindow 1");
    EXPECT_EQ(Xp().xpLevel, 2);
    EXPECT_EQ(Xp().XP(), 50);
    EXPECT_TRUE(HasText(Do("saved Level_XPInfo").Dump(), "50"));
}

TEST_F(ExperienceTest, ADeadHeroChoosesAtTheRevivalUnlessTheRunHasEnded) {
    // The ended run goes first, because the other case leaves the window open and would spoil the
    // check that it is closed.
    for (const bool runEnds : {true, false}) {
        Level().playerEntity->isDeath = true;
        XPInfo::ShowBuffDialog(1);
        Do("wait 0.2");
        EXPECT_FALSE(IsOpen("BuffUIWindow"));
        // Drops the choice that is waiting for the revival, so the broadcast below finds nobody to
        // open the window.
        if (runEnds) XPInfo::RemoveListener();
        EventCenter::Broadcast(MyEventType::PlayerResurgence);
        Do("wait 0.2");
        EXPECT_EQ(IsOpen("BuffUIWindow"), !runEnds);
    }
}

// Gives the hero 100 diamonds, walks him up to the merchant until her window opens, and counts how
// often her farewell is broadcast.
class MerchantTest : public DropsFixture {
protected:
    void SetUp() override {
        EnterQuietLevel();
        EventCenter::Addlistener(MyEventType::NpcShopTalkComplete, this, &MerchantTest::CountFarewell);
        Do("give ZuanShi 100\nstick 0 1\nuntil NpcShopUIWindow 8\nstick 0 0\nwait 0.6");
    }
    void CountFarewell() { ++farewells; }
    int Diamonds() { return State().Get("diamonds").AsInt(); }

    int farewells = 0;
};

TEST_F(MerchantTest, SellsHerWholeOfferOnceForDiamonds) {
    EXPECT_TRUE(Level().IsThisPausing());
    const size_t buffsBefore = Level().playerEntity->buffAble->__buffs().size();
    Do("tap Buttons/Diamonds");
    // `Try` accepts a refusal, as the window may no longer take taps. A second sale would leave 40
    // diamonds instead of 70.
    Try("tap Buttons/Diamonds");
    Try("tap Panel/Close");
    Do("until BuffTipsUIWindow 1");
    EXPECT_EQ(Diamonds(), 70);
    EXPECT_FALSE(Level().IsThisPausing());
    // One payment of 30 brings all three buffs of the offer.
    EXPECT_EQ(Level().playerEntity->buffAble->__buffs().size(), buffsBefore + 3);
    Do("wait 2.5");
    // The farewell waits for the tips about the new buffs: it is still due after 2.5 seconds and
    // has come once after 4.5.
    EXPECT_EQ(farewells, 0);
    Do("wait 2");
    EXPECT_EQ(farewells, 1);
}

TEST_F(MerchantTest, OnlyAVideoWatchedToItsEndBuys) {
    // Skipping after one second leaves the shop open and sells nothing; the second video runs for
    // six seconds before it is closed and pays for the offer.
    Do("tap Buttons/Video\nwait 1\ntap Host/Skip\nwait 2");
    EXPECT_TRUE(IsOpen("NpcShopUIWindow"));
    Do("tap Buttons/Video\nwait 6\ntap Host/Close\nuntil BuffTipsUIWindow 3");
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(MerchantTest, DecliningCostsNothingAndStoresTheRunForTheNextLevel) {
    Do("tap Panel/Close\nwait 1.8");
    // Without a purchase the farewell comes sooner, between 1.8 and 2.2 seconds after the window
    // is closed.
    EXPECT_EQ(farewells, 0);
    Do("wait 0.4");
    EXPECT_EQ(farewells, 1);
    EXPECT_EQ(Diamonds(), 100);
    EXPECT_FALSE(IsOpen("BuffTipsUIWindow"));
    EXPECT_TRUE(HasText(Do(std::string("saved ") + resume::kLevel).Get("value").Dump(), "6"));
}

}  // namespace
}  // namespace game::testing
