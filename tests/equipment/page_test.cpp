/*
 * Drives the equipment page as a player would, with commands such as give, tap and wait, then
 * checks what the windows show and what the game has stored. Given items land in the bag, a tap on
 * a bag cell opens the item cards, and the buttons on the cards swap, use or refuse. A swap
 * follows the window's closing clip, so tests wait before they read its outcome. The restart test
 * runs two processes in turn on one save folder.
 */
#include "equipment/decompose/resolve_dialog.h"
#include "equipment/screen_fixture.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/cells/item_details.h"
#include "playerdata/props/prop_info_config.h"
#include "progression/previews/model_show_manager.h"
#include "support/drive_process.h"

namespace game {
namespace {

class EquipPage : public EquipScreenFixture {
protected:
    // A prop is named by its type, a jewel by index and count, as in A3x3, and other equipment by
    // subclass, quality and tier, as in Gun_2_1.
    static Texts Listed(Ref<Knapsack> bag = Page()->knapsack) {
        Texts names;
        for (const auto& entry : bag->all) {
            const auto& item = entry->info;
            names.push_back(!item ? entry->propInfo->propType
                            : item->IsJewel()
                                ? Format("{0}x{1}", item->strConfigIndex(), entry->iNum)
                                : Format("{0}_{1}_{2}", item->subclassType, item->quality, item->jurisdiction));
        }
        return names;
    }

    // When the slot is filled, card 1 is the worn item and card 2 the one from the bag. When the
    // slot is empty, the bag's item takes card 1 and card 2 is hidden.
    static Ref<SceneObject> Card(int number, const std::string& window = "ChooseEquipWindow") {
        return In(window, Format("Root/ChooseEquipDialog/BackGround/Content/Item{0}", number));
    }
    static bool HeroShows() { return ModelShowManager::Instance().playerModel->isShow; }
};

TEST_F(EquipPage, ANewPlayerHasOneSlotToTapAndLockedFeatures) {
    EXPECT_TRUE(Shows("Lv.1") && Shows("800"));
    // Neither tap may open a window: nothing is worn in the pants slot, and the locked feature
    // answers with a message only.
    Tap("RButtons/Pants");
    Tap("fenjieBtn");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    EXPECT_TRUE(Shows(Localised(10496, 1, 8)));

    const Ref<SceneObject> hero = ModelShowManager::Instance().playerModel->modelObject;
    const Quat atRest = hero->Rotation();
    Do("drag ModelShow 200 0");
    EXPECT_GT(Angle(hero->Rotation(), atRest), 5);
}

TEST_F(EquipPage, TheTabsSortStackAndMark) {
    Do("give YaoJi1 2\ngive YaoShi1 1\ngive Garment_3_2 1\ngive Pants_2_1 1\ngive Gun_1_1 1\ngive Gun_2_1 1\ngive A3 "
       "3");
    // The only YaoShi1 is used up here, so it must be gone from the list after UpdateBtn.
    Props().UseProp("YaoShi1", 1);
    Page()->UpdateBtn();
    // Tier counts before quality: the tier 3 jewel leads, the tier 2 garment follows, and the tier
    // 1 items come by falling quality, the gun before the pants at equal rank. The prop is last
    // here but first on the Items tab.
    EXPECT_THAT(Listed(), ElementsAre("A3x3", "Garment_3_2", "Gun_2_1", "Pants_2_1", "Gun_1_1", "YaoJi1"));
    EXPECT_THAT(TextsOf(CellOf(Page()->knapsack, 0)), ElementsAre("T3", "x3"));
    std::vector<bool> marks;
    for (int cell = 0; cell < 6; ++cell)
        marks.push_back(CellOf(Page()->knapsack, cell)->At("Item/Upgrade")->IsActive());
    // Gun_2_1 beats the worn Gun_1_1 and Pants_2_1 would fill an empty slot, so both are marked.
    // The second Gun_1_1 is no gain, and the tier 2 garment stays unmarked although its slot is
    // empty too.
    EXPECT_THAT(marks, ElementsAre(false, false, true, true, false, false));

    Tap("InfoBtns/Gear");
    EXPECT_THAT(Listed(), ElementsAre("Garment_3_2", "Gun_2_1", "Pants_2_1", "Gun_1_1"));
    Tap("InfoBtns/Items");
    EXPECT_THAT(Listed(), ElementsAre("YaoJi1", "A3x3"));
}

TEST_F(EquipPage, ASwapFollowsTheClosingClipAndKeepsTheSlotsProgress) {
    // Level and star are set on the slot, not on the gun, so the card of the new weapon already
    // shows Lv.7 before the swap.
    WeaponSlot()->SetLevel(7);
    WeaponSlot()->SetStar(12);
    Do("give Lightning_4_1 1");
    TapBag(0);
    EXPECT_THAT(TextsOf(Card(1)), IsSupersetOf({"Street Pistol", "Worn", "Enhance"}));
    EXPECT_THAT(TextsOf(Card(2)), IsSupersetOf({"Street Zapper", "Lv.7", "3", "Equip"}));
    EXPECT_EQ(Card(2)->At("Paper/Base/Datas")->ChildCount(), 1) << "the attack speed is left out";
    EXPECT_TRUE(Card(2)->At("Paper/Base/Datas")->Child(0)->At("Image")->IsActive());

    // The second tap comes while the window is closing and must not swap again. Right after the
    // taps the gun is still worn; after the wait the new weapon is, and the single Gun_1_1 in the
    // bag shows that one swap took place.
    Do("tap Item2/Buttons/btnLeft\ntap Item2/Buttons/btnLeft");
    EXPECT_EQ(WeaponSlot()->equipInfos->subclassType, "Gun");
    Do("wait 0.4");
    EXPECT_EQ(WeaponSlot()->equipInfos->subclassType, "Lightning");
    EXPECT_EQ(WeaponSlot()->level(), 7);
    EXPECT_EQ(WeaponSlot()->Star(), 12);
    EXPECT_THAT(Listed(), ElementsAre("Gun_1_1"));
    EXPECT_TRUE(HeroShows() && IsOpen("MessageWindow"));
    EXPECT_THAT(TextsOf(Page()->Object()), IsSupersetOf({std::string("Lv.7"), ToText(Manager().AllPower())}));
}

TEST_F(EquipPage, AnItemAboveTheAccountsLevelIsRefused) {
    Do("give Shoe_2_3 1");
    TapBag(0);
    EXPECT_FALSE(Card(2)->IsActive());
    const auto needed = Card(1)->At<Text>("Paper/Requirement/valueText");
    EXPECT_EQ(needed->GetText(), "20");
    EXPECT_EQ(needed->GetColor(), Color::Hex(0xC90000));
    Tap("btnLeft");
    EXPECT_TRUE(Shows(Localised(9004)));
    // Closing, even when tapped twice, must not let the refused item slip into the slot.
    Do("tap CloseButton\ntap CloseButton\nwait 0.4");
    EXPECT_FALSE(EquipTools::GetEquipUse(Kind::Shoe));
}

TEST_F(EquipPage, AWornItemListsItsSocketsAndItsSuitOnceAtEveryOpening) {
    Account().SetUserLevel(60);
    Wear("Pants", 1, 1);
    EquipTools::ChangeEquipUseJewel(nullptr, Store(Jewel("A6")), Kind::Pants, 0);
    // The pants were put on without the page, so AfterShow is called by hand before the slot is
    // tapped.
    Page()->AfterShow();
    Tap("RButtons/Pants");
    EXPECT_THAT(TextsOf(Card(1)->At("Paper/Jewels/Datas")), ElementsAre("Health+90", "Empty socket"));
    // Pants and shoes form a suit. With the pants alone its line is listed but ends in "(off)".
    EXPECT_THAT(TextsOf(Card(1)->At("Paper/Suit/Datas")).back(), ::testing::EndsWith("(off)"));
    Tap("CloseButton");

    Wear("Shoe", 1, 1);
    Tap("RButtons/Pants");
    EXPECT_THAT(TextsOf(Card(1)->At("Paper/Suit/Datas")).back(), ::testing::EndsWith("(on)"));
    // The second opening has to replace the rows of the first; rows that were only appended would
    // raise this count.
    EXPECT_EQ(Card(1)->At("Paper/Suit/Datas")->ChildCount(), 3);
}

TEST_F(EquipPage, OnePropIsUsedOnceAndSeveralOpenTheBatch) {
    Do("give YaoJi1 1\ngive TianFuQiu1 5\ngive YaoJi4 1");
    Page()->UpdateBtn();
    TapBag(2);
    EXPECT_FALSE(Card(1)->At("Buttons")->IsActive());
    Tap("CloseButton");

    const Shared<PropInfo> potion = Props().GetInfo("YaoJi1");
    TapBag(0);
    // The button is kept so that it can be pressed directly after the tap, when the window may
    // already be closing. One potion must pay out once: the value after the wait equals the one
    // read after the tap, and the count ends at 0.
    const auto use = Card(1)->At<Button>("Buttons/btnLeft");
    Do("tap btnLeft");
    const int gained = Account().UserCultivation();
    use->Press();
    Do("wait 1");
    EXPECT_GT(gained, 0);
    EXPECT_EQ(Account().UserCultivation(), gained);
    EXPECT_EQ(potion->Number, 0);
    Tap("BackBtn");

    // With the potion spent, the stack of five has moved up to the first cell, and more than one
    // opens the batch window.
    TapBag(0);
    Tap("btnLeft");
    EXPECT_TRUE(IsOpen("BatchUseWindow"));
}

TEST_F(EquipPage, ThePopupShowsEveryKindOfRewardWithoutButtons) {
    const std::string popup = "ChooseEquipPopUpWindow";
    // Waits for the popup, checks the name, the hidden buttons and the previewed model, then
    // closes it and expects the hero's preview to be back. Each call leaves the popup closed for
    // the next one.
    const auto expectCard = [&](const std::string& name, const std::string& model) {
        Do("wait 0.4");
        EXPECT_THAT(TextsOf(Card(1, popup)), ::testing::Contains(name));
        EXPECT_FALSE(Card(1, popup)->At("Buttons")->IsActive() || Card(2, popup)->At("Buttons")->IsActive()) << name;
        EXPECT_EQ(ModelShowManager::Instance().modelShows.at(1)->modelName, model);
        Tap("CloseButton");
        EXPECT_TRUE(HeroShows());
    };
    // Goes through the whole prop table, so a new row is tested without a change here. The row's
    // code is also the expected model name.
    for (const auto& [code, row] : ContentManager::Instance().DicPropInfoConfig) {
        ItemDetails::OpenProp(MakeShared<PropInfo>(code, 1));
        expectCard(row->LocalisedName(), code);
    }
    ItemDetails::OpenEquip(Jewel("A1"));
    expectCard("Fits into:\nWeapons,Rings", "Jewel_A1");
    UnlockEverything();
    ItemDetails::OpenEquip(EquipTools::ToEquipData("Gun", 3, 2));
    expectCard("Street Pistol", "Gun_1");

    ItemDetails::OpenFashion("1001");
    Do("wait 0.4");
    EXPECT_FALSE(Card(1, popup)->IsActive());
    Tap("CloseButton");
    EXPECT_FALSE(IsOpen(popup));
}

TEST_F(EquipPage, TheRewardsReturnAfterTheirDetails) {
    Do("open AwardWindow\nwait 1");
    Tap("Prop[0]/icon");
    EXPECT_TRUE(Shows("Gold"));
    Tap("CloseButton");
    // The rewards must be on top again once the details are closed: this tap closes them, and no
    // window is left.
    Tap("BackBtn");
    EXPECT_FALSE(UIManager::IsHasUIShowing());
}

TEST_F(EquipPage, InALevelThePopupLeavesThePreviewsOff) {
    Do("start 1 1 0\nopen ChooseEquipPopUpWindow");
    Tap("CloseButton");
    // In the lobby, closing the popup brings the hero's preview back; during a level it must stay
    // off.
    EXPECT_FALSE(HeroShows());
}

TEST_F(EquipPage, TheStatsShowWholeBaseValuesAndEveryBonus) {
    Tap("InfoBtn");
    EXPECT_THAT(TextsOf(In("RoleDataUIWindow", "BackGround/BG/Content/BaseData/Content")),
                ElementsAre("Attack +", "50", "Health +", "500", "Defence +", "10", "Shot Interval +", "0.5"));
    EXPECT_THAT(TextsOf(In("RoleDataUIWindow", "BackGround/BG")), IsSupersetOf({"800", "150%", "Thorns +"}));
    Tap("BackBtn");
    EXPECT_FALSE(IsOpen("RoleDataUIWindow"));
}

TEST_F(EquipPage, DecomposingTakesWhatTapsAndFiltersSelect) {
    UnlockEverything();
    Do("give Gun_1_1 1\ngive Lightning_1_1 1\ngive Ring_2_4 1\ngive Shoe_3_1 1\ngive A1 1\ngive YaoJi1 1");
    Tap("fenjieBtn");
    const Ref<ResolveDialog> screen = ResolveDialog::Instance();
    // The jewel and the potion are not offered for decomposing.
    EXPECT_THAT(Listed(screen->knapsack), ElementsAre("Ring_2_4", "Shoe_3_1", "Gun_1_1", "Lightning_1_1"));
    EXPECT_FALSE(In("ResolveUIWindow", "BackGround/ContentDown/ResolveBtn")->IsActive());

    // This picks quality 2 and below: the tier 4 ring gives 400 and each weapon 50, while the
    // quality 3 shoe stays out.
    Do("tap QuDropdown\ntap Item2");
    EXPECT_EQ(screen->gem, 400 + 50 + 50);
    Do("wait 0.1\ntap JuDropdown\ntap Item4\nwait 0.1");
    EXPECT_EQ(screen->gem, 400 + 50 + 50) << "up to a tier includes that tier";
    // Tier 3 as the limit drops the tier 4 ring and leaves the two weapons.
    Do("tap JuDropdown\ntap Item3\nwait 0.1");
    EXPECT_EQ(screen->gem, 50 + 50);
    // Cell 2 is the gun, which is taken out, and cell 1 the shoe, which is added: 100 - 50 + 250 =
    // 300. A selection kept by id would lose the Lightning as well.
    TapCell(screen->knapsack, 2);  // The two weapons have the same id.
    TapCell(screen->knapsack, 1);
    EXPECT_TRUE(Shows("x300"));

    Tap("ResolveBtn");
    EXPECT_EQ(Account().UserGem(), 300);
    EXPECT_THAT(sevenDays, ElementsAre(Pair(5, 2)));
    EXPECT_THAT(Listed(screen->knapsack), ElementsAre("Ring_2_4", "Gun_1_1"));
    // Of the two items left, only the gun passes both filters.
    EXPECT_EQ(screen->gem, 50) << "the filters apply again";
    Do("wait 1");
    Tap("BackBtn");
    Tap("CloseButton");
    EXPECT_THAT(Listed(), ElementsAre("Ring_2_4", "Gun_1_1", "A1x1", "YaoJi1"));
    // The page must not keep selection marks from the decompose window.
    for (int cell = 0; cell < 4; ++cell) EXPECT_FALSE(CellOf(Page()->knapsack, cell)->At("Selected")->IsActive());
}

TEST_F(EquipPage, NothingIsDecomposedFromAnotherTab) {
    Do("open ResolveUIWindow\ntap QuDropdown\ntap Item5\nwait 0.1");
    ResolveDialog::Instance()->knapsack->UpdateBtnUI(3);
    Tap("ResolveBtn");
    EXPECT_EQ(Account().UserGem(), 0);
}

// The first process is killed, so the swap must have been saved while it ran. A power above 800,
// the starter's value, shows that the new weapon was counted, and the second process has to arrive
// at the same number from the save.
TEST(EquipRestart, WhatWasPutOnIsWornAfterAKill) {
    const testing::TempDir folder;
    testing::DriveProcess first(folder.Path());
    first.Do("lobby\ngive Lightning_4_1 1\ntap EquipTab/btn\nwait 0.2\ntap EquipItem\nwait 0.4");
    const Json power = first.Do("tap Item2/Buttons/btnLeft\nwait 0.4\nstate").At("power");
    first.Kill();
    EXPECT_GT(FromJson<int>(power), 800);
    testing::DriveProcess second(folder.Path());
    EXPECT_EQ(second.Do("lobby\nstate").At("power").Dump(), power.Dump());
}

}  // namespace
}  // namespace game
