/*
 * Rolls drop tables inside a running level and checks what falls, how table rows are parsed and
 * how loot is gathered for display. The DropRollTest cases start the game first, because a roll
 * also depends on the hero's bonuses and health and on the level's enemies. They build a small
 * table, or take the shipped ones, pass it to Roll and compare the kinds in the order in which
 * they came. The LootBagTest cases need no game: they fill a GameGetAward directly and read its
 * rows.
 */
#include "equipment/model/equip_infos.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "level/drops/drop_prop.h"
#include "level/drops/drop_tables.h"
#include "level/drops/game_get_award.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "level/drops_fixture.h"
#include "playerdata/account/user_data_info_config.h"

namespace game::testing {
namespace {

using enum DropType;
using Kinds = std::vector<DropType>;

// Keeps the order and the duplicates of the drops, so a test can compare sequence as well as
// content.
Kinds KindsOf(const DropList& drops) {
    Kinds kinds;
    for (const Shared<DropInfo>& drop : drops) kinds.push_back(drop->Name);
    return kinds;
}

class DropRollTest : public DropsFixture {
protected:
    // Makes a new roller for each call, so no result of an earlier roll is left in Infos. The
    // table is const but its lists are held by pointer, so a roll can still write to the entries
    // themselves.
    static DropList Roll(const LevelPropDrop& table) {
        DropProp roller(PlaceAt({20, 0, 0}), table);
        roller.GetDropProp(0);
        return roller.Infos;
    }
};

// Six drops are due: the one Must entry, two drawn by odds and the Gun three times. Both weighted
// entries turn up in each roll, so a drawn entry is not drawn again, and ZuanShi with odds 0 stays
// out.
TEST_F(DropRollTest, GivesCertainThenDrawnThenRepeatedEntries) {
    EnterQuietLevel();
    LevelPropDrop table = Table({Entry(JinBi, 10), Entry(ZuanShi, 0), Entry(BaoShi, 5), Entry(Assault, 0)}, 2);
    table.dropInfos->at(3)->Must = true;
    table.mustDropInfos1 = MakeShared<DropList>(DropList{Entry(Gun, 1)});
    table.dropNumber1 = 3;

    // The draw is random, so one lucky roll would prove little.
    for (int roll = 0; roll < 10; ++roll) {
        const DropList results = Roll(table);
        Kinds kinds = KindsOf(results);
        ASSERT_EQ(kinds.size(), 6u);
        // Only places 1 and 2 hold drawn entries, and these may come in either order. The certain
        // drop before them and the repeated ones after them must already be in place.
        std::sort(kinds.begin() + 1, kinds.begin() + 3);
        EXPECT_EQ(kinds, (Kinds{Assault, JinBi, BaoShi, Gun, Gun, Gun}));
        // Pointers are compared here: the certain drop is an object of its own, while the repeated
        // one is the table's own entry.
        EXPECT_NE(results.front(), table.dropInfos->at(3));
        EXPECT_EQ(results.back(), table.mustDropInfos1->front());
    }
}

// With a single entry of odds 0 there is nothing to draw from, and the roll throws. A bonus of 20
// for that kind is enough to make the same table work.
TEST_F(DropRollTest, TheHerosBonusGivesWeightToAnEntryWithout) {
    EnterQuietLevel();
    const LevelPropDrop table = Table({Entry(JinBi, 0)}, 1);
    EXPECT_THROW(Roll(table), Error);
    Hero().DropEquipAddP()[JinBi] = 20;
    EXPECT_EQ(KindsOf(Roll(table)), Kinds{JinBi});
}

TEST_F(DropRollTest, TheLastEnemyLeavesHamburgersEvenFromAnEmptyTable) {
    EnterQuietLevel();
    EXPECT_TRUE(Roll(LevelPropDrop::Empty()).empty());
    Data().levelConfig->levelInfo->isDropHamburger = true;
    // The lower the hero's health, the more hamburgers: three at 10 percent, two at 40 and still
    // two at exactly 50, one at 60. Only the first pair is spelled out, since the element type is
    // deduced from it.
    for (const auto& [percent, count] : {std::pair(10, 3), {40, 2}, {50, 2}, {60, 1}}) {
        Hero().SetRawHp(Hero().MaxHp() * static_cast<float>(percent) / 100);
        EXPECT_EQ(KindsOf(Roll(LevelPropDrop::Empty())), Kinds(count, HanBao)) << percent;
    }
    // With an entry in this list the enemy is no longer the last, so the same roll leaves nothing.
    Level().allBossList.emplace_back();
    EXPECT_TRUE(Roll(LevelPropDrop::Empty()).empty());
}

// Three draws from three entries of equal odds take them all, yet only the jewel with a known
// index reaches the level. Its grade and jurisdiction are written into the table's own entry,
// which is why they can be read there afterwards.
TEST_F(DropRollTest, AJewelTakesItsRowsGradeAndAnUnknownOneIsPassedOver) {
    EnterQuietLevel();
    const LevelPropDrop table = Table({Entry(Jewel, 1), Entry(Jewel, 1), Entry(Default, 1)}, 3);
    table.dropInfos->at(0)->strConfigIndex = "A8";
    table.dropInfos->at(1)->strConfigIndex = "A99";
    Roll(table);
    EXPECT_EQ(Level().dropInfos.size(), 1u);
    EXPECT_EQ(table.dropInfos->at(0)->Grade, 3);
    EXPECT_EQ(table.dropInfos->at(0)->Jurisdiction, 3);
}

TEST_F(DropRollTest, RowsSkipUnknownEntriesAndLeaveEmptyListsAbsent) {
    Boot();
    const std::string known = ContentManager::Instance().dicDropCollectConfig.begin()->first;
    PropDropInfoConfig row;
    // Stars separate the entry keys. In the numbers, an underscore separates the choices and a
    // star splits each into count and odds, so 2*30 means two drops with odds 30.
    row.FormatTxtData({"k", "", "", known + "*Nothing*" + known, "1*50_2*30", "", "", known, "4", "", ""});
    const LevelPropDrop& table = row.levelPropDrops;
    EXPECT_TRUE(Logged("建不存在:Nothing"));
    ASSERT_EQ(table.dropInfos->size(), 2u);
    // The same key named twice gives two objects, so a change to one does not show in the other.
    EXPECT_NE(table.dropInfos->at(0), table.dropInfos->at(1));
    EXPECT_EQ(table.dropNumbers->at(1).dropNumber, 2);
    EXPECT_EQ(table.dropNumbers->at(1).odds, 30);
    // An empty column leaves the pointer null instead of pointing to an empty list, so readers
    // must test it first.
    EXPECT_FALSE(table.mustDropInfos);
    EXPECT_EQ(table.dropNumber1, 4);

    DropCollectConfig entry;
    // Unknown words do not stop the parse: Spoon is logged and the type stays at Default.
    entry.FormatTxtData({"k", "", "", "", "x", "", "Spoon", "", "NoSuchKind"});
    EXPECT_TRUE(Logged("Spoon无法识别, msg:"));
    EXPECT_EQ(entry.emDropType, Default);
    EXPECT_TRUE(entry.bIsMust);
}

TEST_F(DropRollTest, EveryShippedTableRollsAndHoldsGearOfItsChapter) {
    EnterQuietLevel();
    for (const auto& [key, row] : ContentManager::Instance().dicPropDropInfoConfig) {
        const LevelPropDrop& table = row->levelPropDrops;
        for (const Shared<DropList>& list : {table.dropInfos, table.mustDropInfos, table.mustDropInfos1}) {
            // A list may be absent, in which case an empty one takes its place in the loop.
            for (const Shared<DropInfo>& entry : list ? *list : DropList()) {
                const Shared<EquipInfos> item = entry->ToEquipData();
                // Entries that are not gear give a null item. Jewels are left out of the chapter
                // check.
                if (item && !item->IsJewel()) ASSERT_EQ(item->jurisdiction, row->iChapter) << key;
            }
        }
        ASSERT_FALSE(Roll(table).empty()) << key;
    }
    // Collects what all those rolls left in the level, so that each kind also passes through
    // pickup before the log is searched for complaints.
    Level().PropFlyToPlayer();
    Do("wait 2");
    EXPECT_TRUE(Level().dropInfos.empty());
    EXPECT_FALSE(Logged("建不存在"));
    EXPECT_FALSE(Logged("未处理掉落"));
}

TEST_F(DropRollTest, OneClearOfEachChapterMakesTheNextTierWearable) {
    Boot();
    int level = 1;
    int experience = 0;
    int number = 0;
    for (const Chapter& chapter : Account().chapterDatas()) {
        ++number;
        // Adds what one pass through all levels of the chapter pays, at the first experience rate
        // of that chapter.
        experience +=
            chapter.chapterData.maxLevel * ContentHelp::FindDicGoldAndExpDropCoffConfig(number)->ExpDropCoff.at(0);
        // Experience is spent level by level, and what is left over counts towards the next
        // chapter.
        const auto& levels = ContentManager::Instance().DicUserDataInfoConfig;
        while (experience >= levels.At(level)->nextXp) experience -= levels.At(level++)->nextXp;
        // An exact match, so shipped numbers that pay too much fail as well as those that pay too
        // little: level 10 after the first chapter, 20 after the second.
        EXPECT_EQ(level, 10 * number);
    }
}

// Gold adds up in one row, 500 + 20 = 520. The last four rows count 1 each, although the values
// passed in include a 7 and a 3.
TEST(LootBagTest, StacksCountablesAndKeepsItemsApart) {
    GameGetAward bag;
    for (const auto& [kind, value] : {std::pair(JinBi, 500),
                                      {JueXingShi, 1},
                                      {EquipGarment, 7},
                                      {JinBi, 20},
                                      {JueXingShi, 1},
                                      {EquipGarment, 1},
                                      {JueXingShiBao, 3},
                                      {JueXingShiBao, 1}}) {
        bag.AddAward(MakeShared<DropInfo>(kind), value);
    }
    std::vector<int> counts;
    for (const auto& row : bag.DropInfos()) counts.push_back(row->num);
    EXPECT_EQ(counts, (std::vector{520, 11, 1, 1, 1, 1}));
}

TEST(LootBagTest, ArrangesGoldThenCountablesThenTheBestGear) {
    // Copies each drop into an object of its own, so the same ring passed twice makes two awards.
    const auto arranged = [](std::vector<DropInfo> drops) {
        GameGetAward bag;
        for (const DropInfo& drop : drops) bag.AddAward(MakeShared<DropInfo>(drop), 1);
        bag.Arrange();
        Kinds kinds;
        for (const auto& row : bag.DropInfos()) kinds.push_back(row->dropInfo->Name);
        return kinds;
    };
    // For gear the third argument outweighs the second: this ring with 1, 2 goes before the gun
    // with 2, 1.
    const DropInfo ring(OrnamentsRing, 1, 2);
    EXPECT_EQ(arranged({DropInfo(Gun, 2, 1), DropInfo(ZuanShi), ring, ring, DropInfo(JinBi)}),
              (Kinds{JinBi, ZuanShi, OrnamentsRing, OrnamentsRing, Gun}));
    // With equal numbers the kind decides, which also brings the two rings together although a
    // shoe was added between them.
    EXPECT_EQ(arranged({ring, DropInfo(EquipShoe, 1, 2), ring}), (Kinds{OrnamentsRing, OrnamentsRing, EquipShoe}));
    // All three share the third argument, so the shoe leads with its higher second one. Gun and
    // ring are equal in both, and their kind puts the gun first.
    EXPECT_EQ(arranged({ring, DropInfo(Gun, 1, 2), DropInfo(EquipShoe, 2, 2)}), (Kinds{EquipShoe, Gun, OrnamentsRing}));
}

}  // namespace
}  // namespace game::testing
