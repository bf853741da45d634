/*
 * Checks the numbers and side effects of the equipment rules by calling them directly, without
 * driving a window. SetUp boots the game and then overwrites the upgrade table with round values,
 * so that expected results can be worked out by hand; some tests also replace a row or a ratio
 * before calling the rule that reads it. Items, slots and bag are shared state, so a test that
 * wears something changes totals, power and the result of later calls.
 */
#include "engine/platform/host.h"
#include "equipment/equipment_fixture.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_data.h"

namespace game {
namespace {

using namespace EquipTools;
using namespace attribute;

/// Band b costs 100b gold and 10b gems, and adds b percent a level and 2b a star.
class EquipRulesTest : public EquipmentFixture {
protected:
    void SetUp() override {
        EquipmentFixture::SetUp();
        for (const auto& [number, band] : ContentManager::Instance().DicEquipUpgradeAddConfig) {
            band->levelPrice = 100 * number;
            band->starPrice = 10 * number;
            band->levelAddition = static_cast<float>(number);
            band->starAddition = static_cast<float>(2 * number);
        }
    }

    static BagCells CellsOf(const EquipList& items) {
        BagCells cells;
        for (const auto& item : items) cells.emplace_back(MakeShared<SelectionEquipInfos>())->info = item;
        return cells;
    }
};

TEST_F(EquipRulesTest, LevelsGrowAndCostByBand) {
    const auto item = ToEquipData("Gun", 1, 1);
    // Each case is level, value of a base of 1000, and price of the next level. Bands are ten
    // levels wide, and level 1 adds nothing, so band 1 adds nine times: level 25 gives 1000 + 9 *
    // 10 + 10 * 20 + 5 * 30 = 1440. The price sums up the bands as well: 10 * 100 + 10 * 200 + 5 *
    // 300 = 4500.
    const std::array<int, 3> cases[] = {{0, 1000, 0},     {1, 1000, 100},   {2, 1010, 200},   {10, 1090, 1000},
                                        {11, 1110, 1200}, {20, 1290, 3000}, {25, 1440, 4500}, {200, 21990, 210000}};
    for (const auto& [level, value, price] : cases) {
        item->level = level;
        EXPECT_EQ(GetBaseDataInfo(1000, item), value) << level;
        EXPECT_EQ(GetUpgradeLevel(level), price) << level;
    }
    item->level = 9;
    // Three levels from 9 cost the single steps from 9, 10 and 11. A negative count costs nothing.
    EXPECT_EQ(GetUpgradeLevel(item, 3), 900 + 1000 + 1200);
    EXPECT_EQ(GetUpgradeLevel(item, -1), 0);
}

TEST_F(EquipRulesTest, StarsOpenTheirLinesAndCostByBand) {
    const auto item = ToEquipData("Gun", 1, 1);
    const auto row = QualityToInfo(item);
    // The three lines open at stars 1, 21 and 61. The first grows by the bands and not by its
    // diff: at star 21 it is 100 + 9 * 2 + 10 * 4 + 6 = 164. The others add their diff for each
    // star after their opening: at star 78 they are 3 + 57 * 0.5 = 31.5 and 5 + 17 * 2 = 39.
    row->addStarBaseValue = {100, 3, 5};
    row->addStarDiff = {9, 0.5f, 2};
    const std::tuple<int, std::vector<float>, int> cases[] = {
        {0, {}, 10},         {1, {100}, 20},           {10, {118}, 220},         {20, {158}, 630},
        {21, {164, 3}, 660}, {60, {518, 22.5f}, 4270}, {61, {532, 23, 5}, 4340}, {78, {786, 31.5f, 39}, 6320},
    };
    for (const auto& [star, values, price] : cases) {
        item->starLevel = star;
        std::vector<float> shown;
        for (const auto& line : EquipTools::EquipDataItem(item, true, false)) {
            if (line->dataItemType == DataItemType::StarData) shown.push_back(line->value);
        }
        EXPECT_EQ(shown, values) << star;
        // Unlike levels, a star costs its own number times its band's price, with no sum over
        // earlier bands: from star 20 it is 21 * 30 = 630.
        EXPECT_EQ(GetUpgradeStar(item), price) << star;
    }
}

TEST_F(EquipRulesTest, MergesChangeTheirFirstArgumentAndDropEverySecondSuitLine) {
    const auto suit = [](float value) { return Line(kReturnAtk, value, DataItemType::SuitData); };
    // Suit lines of one attribute do not add up: the first stays, the second is dropped and the
    // third stays. Ordinary lines merge into the first of their id, 10 + 5 = 15.
    EquipLines lines{suit(1), Line(kAtk, 10), suit(2), suit(4), Line(kAtk, 5)};
    EXPECT_EQ(AllDataItemSum(lines).size(), 3u);
    EXPECT_THAT(ValuesOf(lines), ElementsAre(Pair(kReturnAtk, 1), Pair(kAtk, 15), Pair(kReturnAtk, 4)));

    // With an ordinary line of the same attribute in front, the suit lines are added to it: 8 + 1
    // + 2 + 4 = 15.
    EquipLines absorbing{Line(kReturnAtk, 8), suit(1), suit(2), suit(4)};
    EXPECT_THAT(ValuesOf(AllDataItemSum(absorbing)), ElementsAre(Pair(kReturnAtk, 15)));

    // From the second list only the first kAtk line is added, 15 + 1 = 16; the other is appended
    // as a line of its own, and the suit line of 50 is dropped. Lines of the first list are
    // changed in place, so the caller's list changes too, while appended lines are copies.
    const EquipLines second{Line(kHp, 7), Line(kAtk, 1), suit(50), Line(kAtk, 2)};
    const EquipLines sum = AllDataItemSum(lines, second);
    EXPECT_THAT(ValuesOf(sum),
                ElementsAre(Pair(kReturnAtk, 1), Pair(kAtk, 16), Pair(kReturnAtk, 4), Pair(kHp, 7), Pair(kAtk, 2)));
    EXPECT_EQ(sum[1], lines[1]);
    EXPECT_NE(sum[3], second[0]);
}

TEST_F(EquipRulesTest, APercentLineRaisesItsStatisticAndItsPower) {
    const auto& entries = Manager().equipContent->DicEquipDataentryConfig;
    entries.At(kAtk)->powerRatio = 2;
    entries.At(kAtkPercent)->powerRatio = 3;
    entries.At(kCritAtk)->powerRatio = 1;
    EquipLines lines{Line(kAtkPercent, 20), Line(kAtk, 100), Line(kCritAtk, 160)};
    // With these flags the 20 percent raises 100 to 120, worth 240 at ratio 2, and kCritAtk counts
    // only for the 10 above 150. With the flags swapped each line counts as it stands: 20 * 3 +
    // 100 * 2 + 160 * 1.
    EXPECT_EQ(GetPowerValue(lines, true, false), 240 + 10);
    EXPECT_EQ(GetPowerValue(lines, false, true), 60 + 200 + 160);

    // The percent line is removed from the argument, whose kAtk line keeps 100; the raised 120 is
    // only in the result. Calling this twice on one list would therefore lose the percentage.
    EXPECT_THAT(ValuesOf(GetBaseDataItem(lines)), ElementsAre(Pair(kAtk, 120)));
    EXPECT_THAT(ValuesOf(lines), ElementsAre(Pair(kAtk, 100), Pair(kCritAtk, 160)));
}

TEST_F(EquipRulesTest, ASuitCountsOnceAndOnlyAtOneTier) {
    const auto pants = Wear("Pants", 1, 2)->equipInfos;
    Wear("Shoe", 1, 1);
    // Pants of tier 2 and shoes of tier 1 do not complete the suit, yet the item still lists the
    // suit line. The quality 3 shoes of tier 2 do complete it, so only the tier has to match, and
    // the value counts once although two pieces belong to the suit.
    EXPECT_EQ(Total(kReturnAtk), 0);
    EXPECT_EQ(EquipTools::EquipDataItem(pants, false, false).back()->dataItemType, DataItemType::SuitData);
    Wear("Shoe", 3, 2);
    EXPECT_EQ(Total(kReturnAtk), QualityToInfo(pants)->suit->itemInfos.at(0)->value);
}

TEST_F(EquipRulesTest, ARerollKeepsLockedLinesAndDrawsOnlyNewAttributes) {
    const auto item = ToEquipData("Gun", 3, 1);
    const auto candidate = [](int id, int odds) {
        return EquipRecoinInfo{Line(id, 9, DataItemType::RecoinData), odds};
    };
    // An attribute already on the item is not drawn, locked or not, and odds of 0 rule out kEvade,
    // so kGold is certain in spite of odds of 1. The locked line moves to the front.
    QualityToInfo(item)->recoin = {candidate(kHp, 900), candidate(kAtk, 900), candidate(kEvade, 0),
                                   candidate(kGold, 1)};
    item->SetRecoin({Line(kHp, 1), Line(kAtk, 2)});
    item->recoinDataItem[1]->isLock = true;
    SetRecoin(item);
    EXPECT_THAT(ValuesOf(item->recoinDataItem), ElementsAre(Pair(kAtk, 2), Pair(kGold, 9)));

    // Now kAtk and kGold are the ones present, which makes kHp drawable again, and the item ends
    // up with one line instead of two.
    item->recoinDataItem[0]->isLock = false;
    SetRecoin(item);  // Only one candidate is left for the two lines.
    EXPECT_THAT(ValuesOf(item->recoinDataItem), ElementsAre(Pair(kHp, 9)));
}

TEST_F(EquipRulesTest, LevellingEverythingSkipsSocketsAndStopsAtTheAccountLevel) {
    Account().SetUserLevel(3);
    Wear("Shoe", 1, 1)->SetLevel(2);
    ChangeEquipUseJewel(nullptr, Store(Jewel("A1")), Kind::Weapon, 0);
    // The gun is at level 1 and the shoes at 2, so the first round costs 100 + 200. In the second
    // the shoes have reached the account's level 3 and only the gun pays 200. After that the price
    // is 0 and the call reports false.
    for (const int price : {300, 200}) {
        EXPECT_EQ(GetUpgradeConsume(), price);
        EXPECT_TRUE(AllUseEquipUpgrade());
    }
    EXPECT_EQ(GetUpgradeConsume(), 0);
    EXPECT_FALSE(AllUseEquipUpgrade());
    EXPECT_EQ(WeaponSlot()->equipInfos->level, 3);
    EXPECT_EQ(Manager().GetSlotIncludeEquip(Kind::Jewel, Kind::Weapon, 0)->level(), 1);
}

TEST_F(EquipRulesTest, ASwapLeavesLevelAndStarOnTheSlot) {
    const auto slot = WeaponSlot();
    slot->SetLevel(15);
    slot->SetStar(7);
    const auto coil = Store(ToEquipData("Lightning", 2, 3));  // It has the starter gun's id.
    EXPECT_EQ(ChangeEquipUse(slot->equipInfos, coil, Kind::Weapon), coil);

    // The slot object stays and only its item changes. The gun returns to the bag with level 1 and
    // no stars, so progress made in the slot cannot leave with an item.
    EXPECT_THAT(Manager().contentSave->useEquip, ElementsAre(slot));
    EXPECT_EQ(slot->equipInfos, coil);
    EXPECT_EQ(std::pair(slot->level(), slot->Star()), std::pair(15, 7));
    const EquipList bag = GetAllEquipInfos();
    ASSERT_EQ(Count(bag), 1);
    EXPECT_EQ(std::tuple(bag[0]->subclassType, bag[0]->id, bag[0]->level, bag[0]->starLevel),
              std::tuple("Gun", 40001, 1, 0));
    // Jewels go in through ChangeEquipUseJewel; this call gives null for them.
    EXPECT_FALSE(ChangeEquipUse(nullptr, Store(Jewel("A1")), Kind::Jewel));
}

TEST_F(EquipRulesTest, AJewelReplacesTheOneInItsSocketAndIsReported) {
    // Takes the place of the host's data agent and keeps the argument of the latest trackUserSet
    // call. It has to be installed before the jewels change, since those changes send the report.
    struct Agent : HostDataAgent {
        void Call(const std::string& method, const std::vector<std::string>& arguments) override {
            if (method == "trackUserSet") properties = arguments.at(0);
        }
        std::string properties;
    };
    const auto agent = MakeShared<Agent>();
    Host::Services().dataAgent = agent;
    const float bare = Total(kAtk);
    const auto chipped = ChangeEquipUseJewel(nullptr, Store(Jewel("A1")), Kind::Weapon, 0);
    ChangeEquipUseJewel(nullptr, Store(Jewel("A16")), Kind::Weapon, 1);
    const auto polished = ChangeEquipUseJewel(chipped, Store(Jewel("A2")), Kind::Weapon, 0);

    EXPECT_EQ(Manager().GetSlotIncludeEquip(Kind::Jewel, Kind::Weapon, 0)->equipInfos, polished);
    // The replaced A1 is back in the bag and the A2 has left it. The attack total holds the new
    // ruby alone, on top of the bare value.
    EXPECT_EQ(std::pair(GetEquipCountByIndex("A1"), GetEquipCountByIndex("A2")), std::pair(1, 0));
    EXPECT_EQ(Total(kAtk), bare + static_cast<float>(QualityToInfo(polished)->Atk));
    EXPECT_EQ(agent->properties, R"({"equip_Weapon":"Street Pistol_1_1_1","equip_star":0,)"
                                 R"("equip_ronghebaoshi":"Polished Ruby_Chipped Topaz"})");
}

TEST_F(EquipRulesTest, TheWeaponDecidesStanceAndBullet) {
    // Gun changes its stance from tier 3 to 4 and Lightning from 2 to 3, while Boomerang has a
    // stance of its own. The bullet depends on the subclass alone.
    const std::tuple<const char*, int, EquipToPlayerInfo> cases[] = {
        {"Gun", 3, {WeaponType::Handgun, BulletType::Ordinary}},
        {"Gun", 4, {WeaponType::AK, BulletType::Ordinary}},
        {"Lightning", 2, {WeaponType::Handgun, BulletType::Lightning}},
        {"Lightning", 3, {WeaponType::AK, BulletType::Lightning}},
        {"Boomerang", 9, {WeaponType::Boomerang, BulletType::Boomerang}},
    };
    Account().SetUserLevel(20);
    for (const auto& [name, tier, expected] : cases) {
        // Tiers 4 and 9 are put on although IsMayUse refuses them, so the level check is left to
        // the callers of ChangeEquipUse.
        EXPECT_EQ(IsMayUse(Wear(name, 1, tier)->equipInfos), tier <= 3);
        EXPECT_EQ(GetPlayerWeaponType(), expected) << name << tier;
    }
}

TEST_F(EquipRulesTest, TheBagSortsAndDecomposes) {
    BagCells cells = CellsOf({Store(ToEquipData("Shoe", 1, 1)), Store(ToEquipData("Ring", 1, 2)),
                              Store(ToEquipData("Gun", 1, 2)), Store(ToEquipData("Pants", 3, 2))});
    // Sorts the given cells in place, by tier, then quality, then type. The checks below rely on
    // it: the first and last cells are the pants and the shoes, and cells 1 and 2 are what stays
    // in the bag.
    GetEquip(cells);
    std::vector<std::string> order;
    for (const auto& cell : cells) order.push_back(cell->info->subclassType);
    EXPECT_THAT(order, ElementsAre("Pants", "Gun", "Ring", "Shoe"));

    const BagCells chosen{cells.front(), cells.back()};
    // The start value of -1 shows that the sum is set and not added to; otherwise the result would
    // be 549.
    int gems = -1;
    GetDecompose(chosen, gems);
    EXPECT_EQ(gems, 550);
    RemoveEquips(chosen);
    EXPECT_THAT(GetAllEquipInfos(), ElementsAre(cells[1]->info, cells[2]->info));
}

TEST_F(EquipRulesTest, SixEntriesFulfilASevenDayTaskWhileTheEventRuns) {
    auto& tasks = ContentManager::Instance().DicActivity7DaysConfig;
    // The real tasks are cleared so that only the five pairs of type and target below can be
    // reported.
    tasks.Clear();
    for (const auto& [type, target] : {std::pair(9, 4), {9, 5}, {4, 1}, {4, 2}, {3, 2}}) {
        const auto task = tasks.Add(ToText(tasks.Size()), MakeShared<Activity7DaysConfig>());
        task->targetType = type;
        task->targetLevel = target;
    }
    // The listener is a plain function pointer and cannot capture, so what it hears goes into a
    // static.
    static std::vector<std::pair<int, int>> reported;
    EventCenter::Addlistener(
        MyEventType::Activity7Days, +[](int type, int target, bool, bool) { reported.emplace_back(type, target); });

    for (const char* name : {"Gun", "Garment", "Pants", "Shoe", "Ring"}) Wear(name, 1, 4);
    EXPECT_THAT(reported, IsEmpty());
    // A socketed jewel counts as an entry. Five worn items report nothing; the tier 4 jewel is the
    // sixth and fulfils {9, 4} but not {9, 5}. AchievementLevel then reports {4, 1}.
    ChangeEquipUseJewel(nullptr, Store(Jewel("A4")), Kind::Weapon, 0);
    IsUpgradeStarSucceed(WeaponSlot());
    AchievementLevel();
    // Six entries still meet {9, 4}, but once the event is over AchievementJu must add no report.
    Account().Activity7DaysData->m_IsActivity7DaysEnd = true;
    AchievementJu();
    EXPECT_THAT(reported, ElementsAre(Pair(9, 4), Pair(4, 1)));
}

TEST_F(EquipRulesTest, OnlyARiseInPowerIsShownButEveryValueIsBroadcast) {
    static std::vector<float> heard;
    EventCenter::Addlistener(
        MyEventType::UserPowerChange, +[](float power) { heard.push_back(power); });
    // The first value after 0 shows nothing, nor does a repeat, a rise of half a point or a fall.
    // 91 is shown because it beats the 90 before it, although 100.5 was higher: the comparison is
    // with the last value, not the best one.
    const std::vector<float> powers{0, 100, 100, 100.5f, 90, 91};
    for (const float power : powers) {
        Manager().SetAllPower(power);
        EXPECT_EQ(static_cast<bool>(UIManager::GetUI("MessageWindow")), power == 91) << power;
    }
    EXPECT_EQ(heard, powers);
}

}  // namespace
}  // namespace game
