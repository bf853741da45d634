/*
 * Plays the enhancing and jewel combining screens by tapping controls by their paths, then
 * compares the texts shown with the account's purse, slots and jewels. The Enhance helpers open
 * the window, optionally on one of its tabs, and read its rows; those of Combine do the same for
 * the jewel list. Do runs the commands in a text, one to a line, and can wait for animations.
 * Progress reported for the seven day tasks collects in `sevenDays` as pairs.
 */
#include "equipment/enhance/intensify_data_item.h"
#include "equipment/enhance/intensify_ui_window.h"
#include "equipment/screen_fixture.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_manager.h"
#include "progression/previews/model_show_manager.h"
#include "progression/seven_days/activity_7_days_config.h"

namespace game {
namespace {

using ::testing::_;

class Enhance : public EquipScreenFixture {
protected:
    void Open() {
        Page()->AfterShow();
        Tap("LButtons/Weapon");
        Tap("btnLeft");
    }
    void OpenTab(const std::string& tab) {
        UnlockEverything();
        Open();
        Tap("InfoBtns/" + tab);
    }

    static Ref<SceneObject> Panel(const std::string& path) {
        return In("IntensifyUIWindow", "BackGround/DownContent/" + path);
    }
    static Texts Rows() { return TextsOf(Panel("DataItems/Items")); }
    static std::vector<int> Levels() {
        std::vector<int> levels;
        for (const auto& slot : EquipTools::GetWornSlots()) levels.push_back(slot->level());
        return levels;
    }
};

TEST(EnhanceValues, AreWrittenByKind) {
    // The third argument decides between plain and bracketed text. Percentages get one decimal and
    // other figures two; 2.125 lies exactly in the middle and comes out as 2.12.
    EXPECT_EQ(IntensifyDataItem::GetValue2(1212.5f, true, true), "+1,212.5%");
    EXPECT_EQ(IntensifyDataItem::GetValue2(12, true, false), "(+12.0%)");
    EXPECT_EQ(IntensifyDataItem::GetValue2(2.125f, false, true), "+2.12");
}

TEST_F(Enhance, ALevelCostsGoldUpToTheAccountsLevel) {
    Account().SetUserLevel(2);
    Do("give JinBi 1");
    ASSERT_TRUE(IsLit("Equip.Use.Weapon"));
    Open();
    Tap("UpContent/Pants");
    Tap("InfoBtns/Stars");
    EXPECT_THAT(Rows(), ElementsAre("Attack", "+30", "(+1)")) << "neither an empty slot nor a locked tab is shown";

    Tap("LevelOne");
    EXPECT_TRUE(Shows("2/2") && Shows("Lv.2"));
    EXPECT_FALSE(IsLit("Equip.Use.Weapon"));
    // A slot can't pass the account's level, here 2, so both buttons answer with a message and
    // take no gold.
    for (const char* button : {"LevelOne", "LevelAll"}) {
        Tap(button);
        EXPECT_TRUE(Shows(Localised(9005)));
    }
    EXPECT_EQ(Account().UserMoney(), 281);

    Do("tap Title/CloseButton\ntap InfoBtns/Level\nwait 0.4");
    EXPECT_TRUE(ModelShowManager::Instance().playerModel->isShow);
    EXPECT_GT(Manager().AllPower(), 800);
}

TEST_F(Enhance, ThePowerMessageKeepsUpWithQuickLevels) {
    Account().SetUserLevel(20);
    Do("give JinBi 5000");
    Open();
    // The taps come without a wait, so messages overlap; the one left at the end must show the
    // final power and not a value from in between.
    for (int level = 0; level < 8; ++level) Tap("LevelOne");
    Do("wait 1");
    const Texts message = TextsOf(UIManager::GetUI("MessageWindow")->Object());
    EXPECT_THAT(message, ::testing::Contains(ToText(Manager().AllPower())));
}

TEST_F(Enhance, TheRerollHintAndTheStarRowWorkOnRequest) {
    Wear("Gun", 3, 1);
    Open();
    const Ref<IntensifyDialog> dialog = UIManager::GetUI<IntensifyUIWindow>()->IntensifyDialog;
    EXPECT_EQ(dialog->GetSelectEquip(), Kind::Weapon);
    for (const bool isAffordable : {false, true}) {
        // The first round gives 49 and the second 1 more. A reroll costs 50, so this tests the
        // very edge, and the hint is brought up to date by the check below.
        Do(isAffordable ? "give BaoShi 1" : "give BaoShi 49");
        dialog->CheckChongZhuRedpoint();
        EXPECT_EQ(IsLit("Equip.Use.Intensify.Rerandom"), isAffordable);
    }

    // Stars are counted from 1, so star 2 is Child(1). Under it, ShowUpgradeStar switches the
    // first child and ShowStarEffect the second.
    const Ref<SceneObject> place = Panel("DataItems/star")->Child(1);
    for (const bool remove : {false, true}) {
        dialog->intensifyKnapsack->ShowUpgradeStar(2, remove);
        Do("wait 2");
        EXPECT_EQ(place->Child(0)->IsActiveSelf(), !remove);
    }
    dialog->intensifyKnapsack->ShowStarEffect(2);
    EXPECT_TRUE(place->Child(1)->IsActiveSelf());
}

TEST_F(Enhance, LevellingAllPaysForAsManySlotsAsItCan) {
    Account().SetUserLevel(20);
    Wear("Garment", 1, 1)->SetLevel(5);
    Wear("Pants", 1, 1);
    // A level costs 20 times the current one: weapon at 1, garment at 5 and pants at 1 come to
    // exactly 140.
    Account().SetUserMoney(20 + 100 + 20);
    Open();
    Tap("LevelAll");
    EXPECT_THAT(Levels(), ElementsAre(2, 6, 2));

    // The garment would now cost 120. It must be passed over without stopping the pants behind it,
    // which leaves 5. The next tap can't pay for a single level and opens the shop instead.
    Account().SetUserMoney(40 + 40 + 5);
    Tap("LevelAll");
    EXPECT_THAT(Levels(), ElementsAre(3, 6, 3));
    Tap("LevelAll");
    EXPECT_TRUE(IsOpen("BuyGoldsUIWindow"));
    EXPECT_EQ(Account().UserMoney(), 5);
}

TEST_F(Enhance, TheAttackSpeedDoesNotShiftTheLevelRows) {
    // The crit chance gets a row of its own without a bracketed difference, while the weapon's
    // attack speed gets no row.
    EquipTools::QualityToInfo(WeaponSlot()->equipInfos)->fBaoJi = 3;
    Open();
    EXPECT_THAT(Rows(), ElementsAre("Attack", "+30", "(+1)", "Crit Chance", "+3.0%"));
}

TEST_F(Enhance, StarsOpenTheirLinesAndEnd) {
    // Star 19 is the tenth of Silver and star 20 the first of Gold. Reaching it opens the Gold
    // line, whose name in brackets marks it as still closed until then.
    WeaponSlot()->SetStar(19);
    OpenTab("Stars");
    EXPECT_THAT(Rows(), IsSupersetOf({"(Gold)", "(Master)"}));
    Tap("AddStar");
    EXPECT_TRUE(Shows(Localised(528)) && Shows("Silver 10"));

    Account().SetUserGem(1'000'000);
    // Read before the tap, which raises the star.
    const int price = EquipTools::GetUpgradeStar(WeaponSlot()->equipInfos);
    Tap("AddStar");
    EXPECT_EQ(Account().UserGem(), 1'000'000 - price);
    EXPECT_TRUE(Shows("Gold 1") && !Shows("(Gold)") && Shows("(Master)"));

    // Star 79 is the last: the first tap reaches it, and the second must cost nothing.
    WeaponSlot()->SetStar(78);
    Tap("AddStar");
    const int left = Account().UserGem();
    Tap("AddStar");
    EXPECT_EQ(WeaponSlot()->Star(), 79);
    EXPECT_EQ(Account().UserGem(), left);
    EXPECT_TRUE(Shows("Max"));
    EXPECT_EQ(Count(Rows()), 6) << "three names and values, and no differences";
}

TEST_F(Enhance, ARerollWaitsForItsDecision) {
    Account().SetUserGem(150);
    OpenTab("Reroll");
    // This draw is refused and takes nothing, so the 150 gems still pay for the three draws below
    // at 50 each.
    Tap("Draw");
    EXPECT_TRUE(Shows(Localised(9006)));
    Tap("Title/CloseButton");

    const Shared<EquipInfos> gun = Wear("Gun", 3, 1)->equipInfos;
    const Values original = ValuesOf(gun->recoinDataItem);
    OpenTab("Reroll");
    Tap("Draw");
    Tap("Discard");
    Tap("Draw");
    // Closing the window with a draw undecided counts as discarding it, so the original lines are
    // back afterwards.
    Tap("Title/CloseButton");
    OpenTab("Reroll");
    EXPECT_EQ(ValuesOf(gun->recoinDataItem), original);

    Tap("Draw");
    const Texts preview = Rows();
    // Two lines, each with its old and new name and value, make eight texts. Positions 2, 3, 6 and
    // 7 are the new ones, which remain after Confirm.
    ASSERT_EQ(Count(preview), 8);
    // Changing tabs, unlike closing the window, keeps the undecided draw.
    Tap("InfoBtns/Level");
    Tap("InfoBtns/Reroll");
    EXPECT_EQ(Rows(), preview);
    Tap("Confirm");
    EXPECT_THAT(Rows(), ElementsAre(preview.at(2), preview.at(3), preview.at(6), preview.at(7)));
    EXPECT_NE(ValuesOf(gun->recoinDataItem), original);
    EXPECT_EQ(Account().UserGem(), 0);
    EXPECT_THAT(sevenDays, ElementsAre(Pair(15, 1), Pair(15, 1), Pair(15, 1)));
}

TEST_F(Enhance, AJewelGoesIntoAnOpenSocketAndOutAgain) {
    Account().SetUserLevel(20);
    UnlockEverything();
    Do("give A1 2\ngive A3 5\ngive A6 1");
    OpenTab("Jewels");
    EXPECT_THAT(Rows(), ElementsAre("Add a jewel", "Opens at level 60", "Opens at level 100"));
    EXPECT_TRUE(Panel("InfoBtns/Jewels/FX_UI_hongdian")->IsActive());

    Tap("Row0/test/Add");
    // The higher tier comes first, so Jewel1 is the A3. The A6 isn't offered for the weapon, and
    // the wildcard skips the last text of an entry.
    EXPECT_THAT(TextsOf(In("IncludeEquipSelectWindow", "Panel/List")),
                ElementsAre("T3", "x5", "Brilliant Ruby", "Attack +32", _, "T1", "x2", "Chipped Ruby", "Attack +8", _));
    Tap("Jewel1/Inlay");
    EXPECT_EQ(Total(attribute::kAtk), 50 + 32);
    EXPECT_EQ(EquipTools::GetEquipCountByIndex("A3"), 4);

    // The jewel's details take the preview, and the screen takes it back.
    Tap("Row0/test/Jewel");
    Tap("BackGround/CloseButton");
    EXPECT_TRUE(ModelShowManager::Instance().modelShows.at(0)->isShow);

    Tap("Remove");
    EXPECT_EQ(Total(attribute::kAtk), 50);
    EXPECT_EQ(EquipTools::GetEquipCountByIndex("A3"), 5);
    EXPECT_FALSE(Manager().GetSlotIncludeEquip(Kind::Jewel, Kind::Weapon, 0));
}

TEST_F(Enhance, TheSixthItemWithAJewelIsReported) {
    Account().SetUserLevel(20);
    WearSet(1, 1);
    const auto task = MakeShared<Activity7DaysConfig>();
    task->targetType = 10;
    task->targetLevel = 6;
    // The table is cut down to this one task, so that no other can add a report.
    ContentManager::Instance().DicActivity7DaysConfig.Clear();
    ContentManager::Instance().DicActivity7DaysConfig.Add("inlay", task);
    for (const Kind host : {Kind::Garment, Kind::Pants, Kind::Shoe, Kind::Watches}) {
        EquipTools::ChangeEquipUseJewel(nullptr, Store(Jewel("A6")), host, 0);
    }
    Do("give A1 2");
    sevenDays.clear();
    OpenTab("Jewels");
    // Four hosts were filled beforehand and their reports cleared. The check at the head of the
    // loop runs with four and then five jewels in place, so a report at five would fail; the sixth
    // brings the single one expected.
    for (const char* slot : {"Weapon", "Ornament"}) {
        EXPECT_THAT(sevenDays, IsEmpty());
        Tap(Format("UpContent/{0}", slot));
        Tap("Row0/test/Add");
        Tap("Jewel1/Inlay");
    }
    EXPECT_THAT(sevenDays, ElementsAre(Pair(10, 6)));
}

class Combine : public EquipScreenFixture {
protected:
    void Open() {
        UnlockEverything();
        Tap("hechengBtn");
    }
    static Texts Listed() { return TextsOf(In("CombinationJewelWindow", "List")); }
};

TEST_F(Combine, ThreeJewelsBecomeOneWhateverIsTappedMeanwhile) {
    Do("give A2 5\ngive A6 3\ngive ZuanShi 50");
    Open();
    EXPECT_THAT(Listed(), ElementsAre("T1", "x3", "T2", "x5"));
    Tap("Jewel1");
    // The inputs hold one kind at a time: choosing the A2 puts the three A6 back and takes three
    // of the five A2.
    Tap("Jewel2");
    EXPECT_THAT(Listed(), ElementsAre("T1", "x3", "T2", "x2"));
    EXPECT_TRUE(Shows("Brilliant Ruby"));

    // The jewels change hands with the payment, while the list waits for the animation.
    const EquipList jewels = EquipTools::GetEquipsByType(AllEquipType::Jewel);
    const auto chosen = std::ranges::find_if(jewels, [](const auto& jewel) { return jewel->strConfigIndex() == "A2"; });
    const std::string made = (*chosen)->strNextConfigIndex();
    Tap("Combine");
    EXPECT_EQ(EquipTools::GetEquipCountByIndex("A2"), 2);
    EXPECT_EQ(EquipTools::GetEquipCountByIndex(made), 1);
    EXPECT_THAT(Listed(), ElementsAre("T1", "x3", "T2", "x2"));

    // These taps fall into the animation and must neither empty the inputs nor close the window.
    // Once it is over, the list catches up with the new T3.
    Do("tap Input1\ntap Jewel1\ntap CloseButton\nwait 1.5");
    EXPECT_TRUE(IsOpen("AwardWindow"));
    EXPECT_THAT(Listed(), ElementsAre("T1", "x3", "T2", "x2", "T3", "x1"));
    EXPECT_EQ(Account().UserDiamond(), 10);
    EXPECT_THAT(sevenDays, ::testing::Contains(Pair(23, 1)));
}

TEST_F(Combine, RefusesTooFewTheTopGradeAndAnEmptyPurse) {
    Do("give A1 2\ngive A2 3\ngive A31 3");
    Open();
    const Ref<SceneObject> button = In("CombinationJewelWindow", "Combine");
    Tap("Jewel1");
    // Two jewels are too few for a combination of three, so the button stays hidden. Input1 then
    // hands them back.
    EXPECT_FALSE(button->IsActive());
    Tap("Input1");
    EXPECT_THAT(Listed(), ElementsAre("T1", "x2", "T2", "x3", "T6", "x3"));
    // A31 is already tier 6 and is refused on being tapped, before there is a button to press.
    Do("tap Jewel3\nwait 0.2");
    EXPECT_TRUE(Shows(Localised(10291)));
    EXPECT_FALSE(button->IsActive());

    Tap("Jewel2");
    // No diamonds were given, so the shop opens and the three A2 must still be there.
    Do("tap Combine\nwait 1.5");
    EXPECT_TRUE(IsOpen("BuyDiamUIWindow"));
    EXPECT_EQ(EquipTools::GetEquipCountByIndex("A2"), 3);
}

}  // namespace
}  // namespace game
