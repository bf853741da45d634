/*
 * Learns talents through the lobby tab and checks their cost, limits, rewards and reset. Energy
 * and account level are set first, then the Learn button is tapped as a player would, and the
 * account, save data, tips and attributes are compared. A second suite covers account level-ups,
 * which pay diamonds and energy.
 */
#include "level/dungeon/global_data.h"
#include "progression/growth_fixture.h"
#include "progression/red_points/red_point_manager.h"

namespace game::testing {
namespace {

class TalentsTest : public GrowthFixture {
protected:
    TalentsTest() { Do("tap TalentTab/btn\nwait 0.2"); }

    // The pause lets each purchase finish before the next tap. A tap on a button that isn't
    // available throws, which the tests use to prove that learning is closed.
    void Learn(int times) {
        while (times-- > 0) Do("tap Learn\nwait 3");
    }

    GlobalData& talents = GlobalData::Instance();
};

TEST_F(TalentsTest, EachLevelCostsMoreAndIsLimitedByEnergyAndAccountLevel) {
    const auto sevenDays = Progress(MyEventType::Activity7Days, 7);
    const auto achievement = Progress(MyEventType::Achievement, 10601);
    Account().SetUserLevel(2);
    // The first level costs 200 and leaves 399, one short of the 400 for the second, so the second
    // tap only gives a tip.
    Account().SetUserTalentEnergy(599);
    Learn(2);
    EXPECT_EQ(Account().UserTalentEnergy(), 399);

    Account().SetUserTalentEnergy(5400);
    EXPECT_TRUE(RedPointManager::Instance().CheckPoint(RedPointPath::Talent));
    // One level is bought for 400. The next is refused because the account is at level 2, so the
    // red point goes out despite the 5000 energy left.
    Learn(2);
    EXPECT_EQ(Account().UserTalentEnergy(), 5000);
    EXPECT_EQ(Saved("OneTalentLevel_0"), "2");
    EXPECT_FALSE(RedPointManager::Instance().CheckPoint(RedPointPath::Talent));
    EXPECT_THAT(tips, ElementsAre(Localised(10346), Localised(10177)));
    EXPECT_THAT(*sevenDays, ElementsAre(1, 2));
    EXPECT_THAT(*achievement, ElementsAre(1, 2));
}

TEST_F(TalentsTest, MasteringOpensTheNextAndAResetRefundsEverything) {
    const int power = Power();
    Account().SetUserLevel(20);
    // The nth level costs 200 * n across talents: ten levels of the first take 11000 and the first
    // level of the next 2200, 13200 together. The 100 diamonds pay for the reset.
    Do("give TianFu 13200\ngive ZuanShi 100");
    Learn(9);
    Do("tap Talent2");
    EXPECT_TRUE(Shows(Localised(10516)));
    EXPECT_THROW(Learn(1), std::exception);

    Do("tap Talent0");
    Learn(1);
    EXPECT_TRUE(Shows(Localised(10517)));
    EXPECT_THROW(Do("tap Tree/Reset"), std::exception);
    Do("tap Talent2");
    Learn(1);
    EXPECT_EQ(Account().UserTalentEnergy(), 0);
    EXPECT_EQ(talents.talentAttribute().attackBonus, 20);
    EXPECT_EQ(talents.talentAttribute().CriticalBonus, 1);
    EXPECT_GT(Power(), power);

    Do("tap Tree/Reset\nwait 0.5\ntap Panel/Buy\nwait 3\ntap BackBtn\nwait 3");
    // All energy comes back, the next cost is 200 again and power returns to its starting value.
    // With nothing learned, Reset can't be tapped.
    EXPECT_EQ(Account().UserTalentEnergy(), 13200);
    EXPECT_EQ(Account().UserDiamond(), 0);
    EXPECT_EQ(talents.GetCostOfTalentLevelUp(), 200);
    EXPECT_EQ(Power(), power);
    EXPECT_TRUE(Shows(Localised(10516)));
    EXPECT_THROW(Do("tap Tree/Reset"), std::exception);
}

using LevelUpTest = GrowthFixture;

TEST_F(LevelUpTest, EveryLevelIsPaidAlsoWhileTheWindowIsStillOpen) {
    // A quarter of a second is enough for the level but not for the window's button to work, so
    // the next experience arrives while the window is still opening.
    Do("give JingYan 100\nwait 0.25");
    ASSERT_EQ(Account().UserLevel(), 2);
    EXPECT_THROW(Do("tap backBtn"), std::exception);

    Do("give JingYan 500\nwait 1");
    const int gained = Account().UserLevel() - 1;
    // More than 2 means that the second gift brought at least two levels at once, and each must be
    // paid.
    ASSERT_GT(gained, 2);
    EXPECT_EQ(Account().UserDiamond(), 10 * gained);
    EXPECT_EQ(Account().UserTalentEnergy(), 100 * gained);

    Do("tap backBtn\nwait 1\ntap backBtn\nwait 1");
    EXPECT_FALSE(IsOpen("UserXpLevelAwardWindow"));
    EXPECT_FALSE(IsOpen("AwardWindow"));
    // The reward was already granted before the windows were closed; closing them must not pay it
    // again.
    EXPECT_EQ(Account().UserDiamond(), 10 * gained);
}

}  // namespace
}  // namespace game::testing
