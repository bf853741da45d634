/*
 * Follows the realm from filling a step with experience to awakening into the next grade. Tests
 * set the saved record directly to reach a state, then act through the manager or the ability
 * window and check stats, red points, tips and reported progress. A step that ends a grade doesn't
 * advance by experience alone: it needs an awakening, which costs stones and can fail.
 */
#include "foundation/tables/content_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/abilities/bizarrerie_ability_manager.h"
#include "progression/growth_fixture.h"
#include "progression/red_points/red_point_manager.h"

namespace game::testing {
namespace {

class RealmTest : public GrowthFixture {
protected:
    /// At that step with its experience full.
    void StandAtFullStep(int id) {
        // The id goes first, because `GetConfig` takes none and the experience needed is that of
        // the step the record stands on.
        record.SetLevelId(id);
        record.SetHaveXP(realm.GetConfig()->upgradeNeed);
    }

    static bool IsLit(const char* path) { return RedPointManager::Instance().CheckPoint(path); }

    BizarrerieAbilityManager& realm = BizarrerieAbilityManager::Instance();
    // Initialised from `realm`, so it must stay declared after it.
    BizarrerieData& record = *realm.bizarrerieData;
};

TEST_F(RealmTest, AQuickUpgradeTakesWhatIsNeededAndAffordableUpToTen) {
    realm.GetConfig()->consume1 = 10;
    const struct {
        int need, have, cultivation, units;
    } cases[] = {{100, 35, 1000, 7}, {100, 40, 1000, 6}, {100, 35, 25, 2}, {100, 35, 5, 1}, {400, 0, 1000, 10}};
    for (const auto& [need, have, cultivation, units] : cases) {
        realm.GetConfig()->upgradeNeed = need;
        record.SetHaveXP(have);
        Account().SetUserCultivation(cultivation);
        EXPECT_EQ(realm.GetConsume(), units) << have << " of " << need << " with " << cultivation;
    }
}

TEST_F(RealmTest, AFilledStepGivesItsStatsAndKeepsTheSurplus) {
    const auto sevenDays = Progress(MyEventType::Activity7Days, 6);
    const int power = Power();
    record.SetHaveXP(45);
    Do("give YiNeng 15\nopen BizarrerieAbilityUIWindow\nwait 0.5");
    EXPECT_TRUE(IsLit(RedPointPath::BizarrerieAb));
    Do("tap upgradeBtn\nwait 3\ntap upgradesBtn\nwait 1");
    // The experience beyond what the step needed is carried into the next one, which therefore
    // starts at 5 of 60.
    EXPECT_EQ(Saved("BizarrerieData"), R"({"atk":2,"def":1,"hp":20,"levelId":101002,"haveXP":5})");
    EXPECT_TRUE(Shows("5/60"));
    EXPECT_GT(Power(), power);
    EXPECT_FALSE(IsLit(RedPointPath::BizarrerieAb));
    EXPECT_THAT(tips, ElementsAre(Localised(9015)));
    EXPECT_THAT(*sevenDays, ElementsAre(2));
}

TEST_F(RealmTest, TheWholeTableCanBeClimbedAndEndsAtMax) {
    int attack = 0;
    for (const auto& [id, row] : ContentManager::Instance().DicBizarrerieConfig) {
        ASSERT_EQ(record.levelId(), id);
        EXPECT_EQ(realm.GetAwakenLevel(id), row->levelShowId);
        // Just enough units to fill this step, which relies on `upgradeNeed` being a multiple of
        // `consume1`; a remainder would leave the step unfinished.
        realm.Upgrade(false, row->upgradeNeed / row->consume1);
        EXPECT_EQ(record.atk, attack += row->atk);
        EXPECT_EQ(record.levelId() == id, row->EndsGrade());
        // The last row ends a grade too but has nothing to awaken into, so the climb stops there.
        if (row->EndsGrade() && !realm.GetIsMaxGrade()) realm.UpgradeAwakening();
    }
    // Plenty of stones, so that a lack of them can't be why the awakening window stays shut.
    Do("lobby\ngive JueXingShi 999\nopen BizarrerieAbilityUIWindow\nwait 0.5");
    Try("tap awakeningBtn");
    EXPECT_TRUE(Shows("MAX"));
    EXPECT_FALSE(IsOpen("AwakenUIWindow"));
    EXPECT_FALSE(IsLit(RedPointPath::Bizarrerie));
}

TEST_F(RealmTest, AnAwakeningSpendsStonesAndPotionsWhateverTheRoll) {
    std::vector<std::pair<int, int>> reports;
    EventCenter::Addlistener(MyEventType::JueXingChange, this,
                             [&](int stones, int level) { reports.emplace_back(stones, level); });
    const auto attempt = [this](int roll) {
        // Aims at the middle of one of 101 equal shares, so the roll comes out as the whole number
        // given, from 0 to 100.
        Random::Script({(static_cast<float>(roll) + 0.5f) / 101});
        Do("tap Panel/Awaken\nwait 0.5");
    };
    StandAtFullStep(102010);  // 10 stones for 80 %.
    // Each potion adds 5 %, so Max takes 4 of the 5 to reach 100 % and More is refused with a tip.
    // The attempt that follows is refused for want of stones and uses up no potions.
    Do("give YaoJi4 5\nopen BizarrerieAbilityUIWindow\nwait 0.5\ntap awakeningBtn\nwait 0.5\ntap Max\ntap More");
    EXPECT_TRUE(Shows("100%"));
    Do("tap Panel/Awaken\nwait 0.5");
    EXPECT_THAT(tips, ElementsAre(Localised(10292), Localised(10345)));
    EXPECT_EQ(Props().GetInfo(ItemTools::YaoJi4)->Number, 5);

    // Fewer leaves 3 potions and 95 %, so a roll of 96 fails but still costs 10 stones and the 3
    // potions.
    Do("give JueXingShi 20\ntap Fewer");
    EXPECT_TRUE(IsLit(RedPointPath::BizarrerieAwaken));
    attempt(96);
    EXPECT_EQ(record.levelId(), 102010);
    EXPECT_EQ(tips.back(), Localised(9010));

    // The 2 potions left make 90 %, and a roll equal to the chance succeeds. Both stones and
    // potions are then used up.
    Do("tap awakeningBtn\nwait 0.5\ntap Max");
    attempt(90);
    EXPECT_EQ(record.levelId(), 103001);
    EXPECT_EQ(Account().UserAwakenStone(), 0);
    EXPECT_FALSE(Props().GetInfo(ItemTools::YaoJi4));
    EXPECT_THAT(reports, ElementsAre(std::pair(10, 20), std::pair(10, 21)));
}

}  // namespace
}  // namespace game::testing
