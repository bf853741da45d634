/*
 * Follows dropped items from their scatter, through the flight to the hero, into the award rows of
 * the chapter. Items come from `Drop`, a chest or a boss and are listed in the level's `dropInfos`
 * until they are handed in; `PropFlyToPlayer` sends off what lies there, while chest items set out
 * by themselves. Pickup objects are pooled, so several tests check that nothing of an earlier use
 * is left. The waits sit just before and just after the moment under test, so changing a flight
 * time means changing them too.
 */
#include "foundation/assets/res_mgr.h"
#include "foundation/tables/content_help.h"
#include "level/drops/drop_prop.h"
#include "level/drops/game_get_award.h"
#include "level/drops/gold_and_exp_drop_coff_config.h"
#include "level/drops/object_entity.h"
#include "level/drops/prop_pickup.h"
#include "level/drops/prop_treasure_box.h"
#include "level/drops_fixture.h"
#include "screens/battle/bars/object_info_item.h"
#include "support/arena_fixture.h"

namespace game::testing {
namespace {

using enum DropType;

class PickupTest : public DropsFixture {
protected:
    void SetUp() override { EnterQuietLevel(); }

    static Ref<PropPickup> Drop(DropInfo drop, int index = 0, int count = 1) {
        return DropProp::GetObject(MakeShared<DropInfo>(std::move(drop)), PlaceAt({20, 0, 0}), index, count);
    }
    static const GameGetAward::Rows& Loot() { return GameChapterManager::Instance().getAward->DropInfos(); }

    Ref<PropTreasureBox> AddChest(Vec3 position, float chance = 1) {
        const auto original = ResMgr::LoadAsset<SceneObject>("Prop/TreasureBox");
        const auto chest = Instantiate(original, position, {})->GetComponent<PropTreasureBox>();
        // Set before any frame runs, because within the next two frames a chest with a chance of 0
        // has switched itself off.
        chest->showP = chance;
        session->RunFrames(2);
        return chest;
    }
    void Sweep() {
        Level().PropFlyToPlayer();
        Do("wait 2");
    }
    bool Shows(const std::string& text) { return HasText(Do("look").Get("texts").Dump(), text); }
};

TEST_F(PickupTest, ScatterIntoTheirSectorsAndWait) {
    const Ref<PropPickup> alone = Drop(DropInfo(JinBi));
    const Ref<PropPickup> third = Drop(DropInfo(JinBi), 2, 5);
    // Five items share the circle at 72 degrees each, so index 2 is centred on 144 and may stray
    // by half a sector, 36.
    EXPECT_NEAR(third->initPos.y, 144, 36);
    EXPECT_TRUE(alone->isAcquire);
    Do("wait 0.55");
    EXPECT_TRUE(IsNear(alone->Object()->Position(), {20, 3, 0}, 0.2f));
    EXPECT_FALSE(alone->isAcquire);
    Do("wait 8");
    const Vec3 landed = third->Object()->Position();
    // Height is left out: the item lies between about 3.2 and 4 units from where it was dropped,
    // measured on the ground.
    EXPECT_NEAR(Distance(Vec3(landed.x, 0, landed.z), Vec3(20, 0, 0)), 3.6f, 0.41f);
    EXPECT_NEAR(landed.y, 1, 0.51f);
    EXPECT_EQ(Level().dropInfos.size(), 2u);
}

TEST_F(PickupTest, TheSweepHandsEachInOnceByItsKind) {
    Hero().SetRawHp(100);
    for (const DropType kind : {HanBao, Assault, JinBi, Experience, Qian, ZuanShi, ZuanShi, Gun}) Drop(DropInfo(kind));
    Level().PropFlyToPlayer();
    Do("wait 0.1");
    Level().PropFlyToPlayer();  // It finds them in the air.
    Do("wait 1.3");
    // The items are still in flight 1.4 seconds after the first sweep; the second sweep must
    // neither hand them in early nor twice.
    EXPECT_TRUE(Loot().empty());
    Do("wait 1");

    EXPECT_FLOAT_EQ(Hero().Hp(), 100 + Hero().MaxHp() / 4);
    EXPECT_EQ(Data().levelEphemeral->AssaultEnergy(), 50);
    EXPECT_TRUE(Logged("未处理掉落Qian"));
    // Eight drops leave two rows: the two ZuanShi share one with a count of 2 and the gun has its
    // own. The other kinds add no row.
    ASSERT_EQ(Loot().size(), 2u);
    EXPECT_EQ(Loot().at(0)->num, 2);
    EXPECT_EQ(Loot().at(1)->dropInfo->Name, Gun);
    EXPECT_TRUE(Level().dropInfos.empty());
}

TEST_F(PickupTest, AReusedOneShowsItsNewItemAndForgetsItsOldFlight) {
    const Ref<PropPickup> first = Drop(DropInfo(Gun, 2, 1));
    // This timer is still running when the sweep below takes the item, which sets up the check on
    // the reused object.
    first->TimingFlyToPlayer(4);
    Do("wait 0.5");
    EXPECT_TRUE(Shows("Street Pistol"));
    EXPECT_TRUE(IsNear(first->objectEntity->infoItem->Object()->Forward(), Level().canvas->Forward()));
    Sweep();
    EXPECT_FALSE(Shows("Street Pistol"));

    // The pool has to return the very same object, or the rest would test a fresh one. After the 3
    // seconds that follow, more than 5 have passed since the timer of 4 was set, so a leftover
    // timer would already have sent the new item off.
    ASSERT_EQ(Drop(DropInfo(Gun, 4, 2)), first);
    Do("wait 3");
    EXPECT_TRUE(Shows("Ranger Revolver"));
    // A single child means that the model of the first gun has been taken away and not just
    // covered.
    ASSERT_EQ(first->model->ChildCount(), 1);
    EXPECT_TRUE(HasText(first->model->Child(0)->Name(), "Gun_2"));
    EXPECT_TRUE(HasText(first->effect->Child(0)->Name(), "jin"));

    first->TimingFlyToPlayer(0.2f);
    Do("wait 0.6");
    EXPECT_EQ(Loot().size(), 2u);
}

TEST_F(PickupTest, WhatIsLeftBehindDoesNotFollowIntoTheNextLevel) {
    const Ref<PropPickup> left = Drop(DropInfo(Gun));
    ASSERT_TRUE(left->Object()->IsActive());
    WinAndGoOn();
    // The object outlives its level, so it has to be switched off and not merely forgotten.
    EXPECT_FALSE(left->Object()->IsActive());
}

TEST_F(PickupTest, AChestOpensAfterAnUnbrokenStayAndItsItemsComeByThemselves) {
    EXPECT_FALSE(AddChest({0, 0, -7}, 0)->Object()->IsActive());
    const Ref<PropTreasureBox> chest = AddChest({0, 0, 7});
    chest->dropInfo = Table({Entry(Gun, 1), Entry(EquipShoe, 1), Entry(EquipPants, 1), Entry(OrnamentsRing, 1)}, 4);
    // The chest moves instead of the hero: 0.5 seconds near, 0.5 away, 0.5 near. That leaves it
    // shut, and one more second makes an unbroken 1.5, which opens it.
    for (const float z : {40.f, 7.f}) {
        Do("wait 0.5");
        chest->Object()->SetPosition({0, 0, z});
    }
    Do("wait 0.5");
    EXPECT_FALSE(chest->isOpen);
    Do("wait 1");
    ASSERT_TRUE(chest->isOpen);

    std::vector<int> yaws;
    for (const Ref<PropPickup>& item : Level().dropInfos) yaws.push_back(RoundToInt(item->initPos.y));
    // Four items from a chest fan out over a half circle in steps of 60 degrees, unlike the full
    // circle of loose drops.
    EXPECT_EQ(yaws, (std::vector{-90, -30, 30, 90}));
    Do("wait 1.4");
    EXPECT_TRUE(Loot().empty());
    Do("wait 1");
    EXPECT_EQ(Loot().size(), 4u);
    // A sweep after the items have arrived finds nothing more to hand in, so the count stays at 4.
    Sweep();
    EXPECT_EQ(Loot().size(), 4u);
}

TEST_F(PickupTest, TheLastBossesGearIsInTheBagBeforeTheSettlement) {
    Do("start 1 20 0\nwait 1");
    ContentHelp::FindDicGoldAndExpDropCoffConfig(1)->ExpDropCoff = {0};  // No popup for a new account level.
    // The hero cannot lose health and hits very hard, so the fight ends well within the time
    // limit.
    Hero().isLockHp = true;
    Hero().SetAtk(100'000);
    Do("stick 0 1\nwait 1.5\nstick 0 0\nuntil GameOverWindow 40");
    // Read as soon as the window is up, so the gear has to have been booked by then.
    EXPECT_GE(std::ranges::count_if(Loot(), [](const auto& row) { return row->dropInfo->IsEquipment(); }), 2);
}

}  // namespace
}  // namespace game::testing
