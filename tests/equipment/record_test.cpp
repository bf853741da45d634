/*
 * Checks how equipment is stored in the bag and in the saved record: which ids items get, what is
 * copied, when the record is written and how older text is read. Items enter through EquipManager,
 * which numbers them within their subclass, and most checks then read the bag or the saved string.
 * Numbering rests on a counter in the record, so the restart test makes sure that it goes on after
 * a kill.
 */
#include "equipment/equipment_fixture.h"
#include "support/drive_process.h"

namespace game {
namespace {

using namespace EquipTools;
using EquipRecordTest = EquipmentFixture;

TEST_F(EquipRecordTest, ANewPlayerWearsTheStarterGunAndItIsSaved) {
    EXPECT_THAT(GetAllEquipInfos(), IsEmpty());
    EXPECT_GT(State().At("power").AsInt(), 0);
    EXPECT_FALSE(UIManager::GetUI("MessageWindow"));
    // The whole text is compared, so a renamed, moved or added field fails here. idMark is 40001
    // although the group is empty, because the starter gun took that id and now sits in useEquip.
    // Its name is read from the slot instead of being written out.
    EXPECT_EQ(
        Do("saved EQUIP_KEY").At("value").AsText(),
        R"({"equipTypeInfos":[{"equipType":4,"baseSubclass":[{"allEquipType":4,"idMark":40001,)"
        R"("subclassType":"Gun","equipInfos":[]}]}],"useEquip":[{"allEquipType":4,"id":1,"equipInfos":{"name":")" +
            WeaponSlot()->equipInfos->name +
            R"(","id":40001,"subclassType":"Gun","equipType":4,"isUse":false,"level":1,"starLevel":0,)"
            R"("quality":1,"jurisdiction":1,"quantity":1,"recoinDataItem":[],"powerValue":0.0,"_strSwear":"",)"
            R"("_strUIIconPath":"","_strConfigIndex":"","_strNextConfigIndex":"","_strModelName":"",)"
            R"("fBaoJi":0.0,"fXiXue":0.0,"fDuoShan":0.0},"_level":1,"star":0,"iSlot":0,"equipTypeIncludeWhere":0}]})");
}

TEST_F(EquipRecordTest, AGroupStoresFreshCopiesUnderItsOwnIds) {
    const auto item = ToEquipData("Lightning", 3, 2);
    item->level = 12;
    item->recoinDataItem.at(1)->isLock = true;
    Manager().AddEquip(item, 2);

    const EquipList bag = GetAllEquipInfos();
    // An id is the type times 10000 plus a count: 4 * 10000 + 1 = 40001. Each subclass counts for
    // itself, so this Lightning shares 40001 with the starter gun, and an id is unique only within
    // its group.
    ASSERT_EQ(Count(bag), 2);
    EXPECT_EQ(item->id, 0);
    EXPECT_EQ(bag[0]->id, 40001);
    EXPECT_EQ(bag[1]->id, 40002);
    // The level of 12 is not taken over, but the recoin lines are, with their lock. They are new
    // objects, so a change to the source's lines does not reach the bag.
    EXPECT_EQ(bag[0]->level, 1);
    EXPECT_EQ(ValuesOf(bag[0]->recoinDataItem), ValuesOf(item->recoinDataItem));
    EXPECT_NE(bag[0]->recoinDataItem[1], item->recoinDataItem[1]);
    EXPECT_TRUE(bag[0]->recoinDataItem[1]->isLock);

    // An item whose id is already in the group comes back as the same object, with a log entry.
    EXPECT_EQ(Store(bag[1]), bag[1]);
    EXPECT_TRUE(Logged("出现相同id装备40002"));
    EXPECT_FALSE(ToEquipData("Necklace", 3, 2));
}

TEST_F(EquipRecordTest, AJewelTakesItsRowAndAnOldOneIsRefilled) {
    const auto jewel = Jewel("A8");
    // Jewel passes tier 1; the row of A8 replaces it with 3.
    EXPECT_EQ(jewel->jurisdiction, 3);
    EXPECT_EQ(jewel->strNextConfigIndex(), "A9");
    EXPECT_TRUE(jewel->Fits(Kind::Pants));
    EXPECT_FALSE(jewel->Fits(Kind::Weapon));

    // A record without the string fields gets its index from its row, here A2 for quality 2 and
    // tier 2. One that has _strUIIconPath, even empty, keeps an empty index.
    auto old = FromJson<EquipInfos>(Json::Parse(R"({"equipType":7,"quality":2,"jurisdiction":2})"));
    EXPECT_EQ(old.strConfigIndex(), "A2");
    auto blank = FromJson<EquipInfos>(Json::Parse(R"({"equipType":7,"_strUIIconPath":""})"));
    EXPECT_EQ(blank.strConfigIndex(), "");

    EXPECT_FALSE(Manager().GetConfigByIndex("B1"));
    EXPECT_TRUE(Logged("未知宝石: B1"));
}

TEST_F(EquipRecordTest, ABulkChangeIsWrittenOnceAtItsEndEvenIfItFails) {
    const auto saved = [] { return SaveDataManager::__GetLogDataString(); };
    const std::string before = saved();
    // Inside the callback nothing is written. The write comes as the error passes through, and id
    // 70003 proves that all three jewels are in it. The later add is saved at once, so the hold
    // does not outlast the failure.
    EXPECT_THROW(Manager().SaveOnceAfter([&] {
        Manager().AddEquip(Jewel("A1"), 3);
        EXPECT_EQ(saved(), before);
        throw Error("interrupted");
    }),
                 Error);
    EXPECT_TRUE(HasText(saved(), "70003"));
    Manager().AddEquip(Jewel("A1"), 1);
    EXPECT_TRUE(HasText(saved(), "70004"));
}

TEST_F(EquipRecordTest, ARecordReadsBackAsItWasWritten) {
    Wear("Ring", 5, 4)->SetStar(30);
    ChangeEquipUseJewel(nullptr, Store(Jewel("A4")), Kind::Ornament, 1);
    const Values totals = ValuesOf(GetUseEquipAllInfo());
    const std::string text = ToJson(Manager().contentSave).Dump();

    Manager().contentSave = FromJson<Shared<EquipContentSave>>(Json::Parse(text));
    // Equal text shows that reading loses no written field; equal totals show that the record also
    // works the same once read.
    EXPECT_EQ(ToJson(Manager().contentSave).Dump(), text);
    EXPECT_EQ(ValuesOf(GetUseEquipAllInfo()), totals);
}

TEST(EquipRestartTest, LootSurvivesAKillAndItsIdsGoOn) {
    const testing::TempDir folder;
    {
        // The block ends the first process object before the second one opens the same folder.
        testing::DriveProcess game(folder.Path());
        game.Do("until PrivacyUIWindow\ntap Accept\nwait 0.5\ngive A7 2");
        game.Kill();
    }
    testing::DriveProcess game(folder.Path());
    const Json record = Json::Parse(game.Do("wait 0.5\ngive A7 1\nsaved EQUIP_KEY").At("value").AsText());
    const Json& jewels = record.At("equipTypeInfos").At(1).At("baseSubclass").At(0).At("equipInfos");
    ASSERT_EQ(jewels.Size(), 3);
    // Two jewels came before the kill, so the next id is 70003 and not 70001 again. The single
    // worn entry shows that the starter gun is not given twice.
    EXPECT_EQ(jewels.At(2).At("id").AsInt(), 70003);
    EXPECT_EQ(record.At("useEquip").Size(), 1);
}

}  // namespace
}  // namespace game
