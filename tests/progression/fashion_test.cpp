/*
 * Checks the wardrobe from three sides: the manager and its stored record, the fashion windows,
 * and a level that is running. A fashion can be owned, worn and stored, or worn only as a trial;
 * the tests tell these apart by comparing what the manager reports with the saved text. Owned
 * fashions give bonuses, and new ones light a red point until they have been looked at or worn.
 * The last test runs the game as a separate process, to see what survives a kill.
 */
#include "progression/fashion/fashion.h"
#include "engine/widgets/text.h"
#include "equipment/screen/equip_dialog.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/update/update_manager.h"
#include "level/control/game_manager.h"
#include "progression/fashion/fashion_item.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/fashion/fashion_try_on_window.h"
#include "progression/fashion/fashion_window.h"
#include "progression/growth_fixture.h"
#include "progression/red_points/red_point_manager.h"
#include "support/drive_process.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

// Ids of rows in the fashion table. Those worn on the body here start with 1 and the weapon skin
// with 2.
constexpr int kVampire = 1001;
constexpr int kSuit = 1002;
constexpr int kCowboy = 1003;
constexpr int kClown = 1004;
constexpr int kDeathGod = 1005;
constexpr int kSharkCannon = 2002;

FashionManager& Wardrobe() { return FashionManager::Instance(); }

class FashionTest : public GrowthFixture {
protected:
    // Reads the saved text and not the manager, so a trial does not show up here. Slot 0 of the
    // list is the body.
    static int StoredBody() { return FromJson<FashionSaveData>(Json::Parse(Saved("Fashion"))).wears.at(0); }

    static std::vector<int> BodyOrder() {
        std::vector<int> ids;
        for (const auto& config : Wardrobe().GetFashionConfigs(FashionType::Body)) ids.push_back(config->Id);
        return ids;
    }

    /// Names the wardrobe's rows after their fashions, and taps a part of one.
    void TapRow(const std::string& name, const std::string& part) {
        for (const auto& row : UIManager::GetUI<FashionWindow>()->Object()->GetComponentsInChildren<FashionItem>()) {
            // Done on every call, because the order of the rows changes with what is worn and a
            // path by name must still find the right one.
            row->Object()->SetName(row->Object()->At<Text>("Name")->GetText());
        }
        Do(Format("tap \"{0}/{1}\"\nwait 0.5", name, part));
    }

    /// As a scene load does.
    void RemakeManager() {
        // The old manager needs a moment to go away; asking for the instance afterwards makes a
        // new one, which sets itself up from the record.
        Wardrobe().Object()->Destroy();
        Do("wait 0.1");
        Wardrobe();
    }
};

TEST_F(FashionTest, ANewRecordHasTheStoredForm) {
    // Compares the whole text, so a changed field name, order or initial value is noticed.
    EXPECT_EQ(Saved("Fashion"), R"({"wears":[0,0,0,0],"owners":[],"redPoints":[],"isShowFashion":true,"StartTime":0,)"
                                R"("isBuyOFFFashionStart":false,"isBuyOFFFashionEnd":false})");
}

TEST_F(FashionTest, OwnedFashionsAddUpTheirBonusesOnceWornOrNot) {
    // The suit is unlocked twice and must count once, as the sum below shows.
    for (const int id : {kSuit, kClown, kSuit}) Wardrobe().UnlockFasion(id);
    std::vector<int> attributes;
    for (const auto& line : Wardrobe().GetWearingFashionEquipData()) attributes.push_back(line->Id());
    // Both fashions raise health, so their bonuses merge into one line with the sum of the two
    // values.
    EXPECT_THAT(attributes, ElementsAre(attribute::kHp, attribute::kGold, attribute::kDefense, attribute::kEvade));
    EXPECT_EQ(Wardrobe().GetWearingFashionEquipData().at(0)->value,
              Wardrobe().GetConfig(kSuit)->prop1Val + Wardrobe().GetConfig(kClown)->prop1Val);
}

TEST_F(FashionTest, AWeaponSkinSetsTheGripOfItsOwnFamilyWhileItIsShown) {
    const EquipToPlayerInfo pistol{WeaponType::Handgun, BulletType::Ordinary};
    Wardrobe().SetFasion(FashionType::Gun, kSharkCannon, true);
    EXPECT_EQ(Wardrobe().GetWraringWeaponType(pistol), WeaponType::AK);
    // The same weapon type with another bullet type is not of the skin's family and keeps its own
    // grip.
    EXPECT_EQ(Wardrobe().GetWraringWeaponType({WeaponType::Handgun, BulletType::Lightning}), WeaponType::Handgun);
    Wardrobe().SetIsShowFashion(false);
    EXPECT_EQ(Wardrobe().GetWraringWeaponType(pistol), WeaponType::Handgun);
}

TEST_F(FashionTest, SetUpDropsFashionsThatLeftTheTable) {
    const auto record = SaveDataManager::GetObject<FashionSaveData>("Fashion");
    // Changes the live record, so the manager made next has to deal with 9999, an id that the
    // table does not have.
    record->owners = record->redPoints = {9999, kSuit};
    record->wears.at(1) = 9999;
    RemakeManager();
    EXPECT_EQ(Wardrobe().GetWearingFashionID(FashionType::Gun), 0);
    EXPECT_THAT(Saved("Fashion"), ::testing::HasSubstr(R"("owners":[1002],"redPoints":[1002])"));
    // The red point of the fashion that remains is lit again by the new manager.
    EXPECT_TRUE(RedPointManager::Instance().CheckPoint("Equip.Fashion.0.1002"));
}

TEST_F(FashionTest, ATrialOutlastsSceneLoadsAndTheDiscountButIsNeverStored) {
    Wardrobe().UnlockFasion(kSuit);
    Wardrobe().SetFasion(FashionType::Body, kSuit, true);
    Wardrobe().SetBuyOFFFashionStart();
    // The last argument decides whether the choice is stored: false makes this a trial over the
    // stored suit.
    Wardrobe().SetFasion(FashionType::Body, kDeathGod, false);
    RemakeManager();

    // About 100 seconds of a twelve-hour discount are left, since 43200 - 43100 is 100, so the
    // countdown starts with one minute. The next absence takes it past the end.
    Do("leave 43100\nwait 2");
    EXPECT_THAT(Wardrobe().FashionOFF_CountDown(), ::testing::StartsWith("00:01:"));
    Do("leave 100\nwait 2");
    EXPECT_TRUE(Wardrobe().GetIsBuyOFFFashionEnd());
    EXPECT_EQ(Wardrobe().GetWearingFashionID(FashionType::Body), kDeathGod);
    EXPECT_EQ(StoredBody(), kSuit);

    // Taking the trial off with true also clears the stored suit, so slot 0 holds 0.
    Wardrobe().OffFasion(FashionType::Body, true);
    EXPECT_EQ(StoredBody(), 0);
}

TEST_F(FashionTest, BuyingRaisesPowerAndWearingMovesTheRowToTheTop) {
    const int power = Power();
    Do("give ZuanShi 700\nopen FashionWindow\nwait 0.5");
    // The fashion is not owned yet, so its button must not put it on.
    TapRow("Vampire", "Action");
    EXPECT_EQ(StoredBody(), 0);

    TapRow("Sharp Suit", "Buy");
    // The suit costs 680 of the 700 diamonds given above.
    EXPECT_EQ(Account().UserDiamond(), 20);
    EXPECT_GT(Power(), power);
    Do("wait 3\ntap BackBtn\nwait 2");
    EXPECT_TRUE(RedPointManager::Instance().CheckPoint("Equip.Fashion"));

    TapRow("Sharp Suit", "Action");
    EXPECT_EQ(StoredBody(), kSuit);
    // The worn fashion moves to the front and the others keep their order among themselves.
    EXPECT_THAT(BodyOrder(), ElementsAre(kSuit, kVampire, kCowboy, kClown, kDeathGod));
    EXPECT_FALSE(RedPointManager::Instance().CheckPoint("Equip.Fashion"));
    EXPECT_EQ(FashionItem::SelectedPreview->Parent()->At<Text>("Name")->GetText(), "Sharp Suit");

    // The button works both ways: on a worn fashion it takes it off again.
    TapRow("Sharp Suit", "Action");
    EXPECT_EQ(StoredBody(), 0);
}

TEST_F(FashionTest, TheGearPageMarksItsButtonUntilANewFashionHasBeenLookedAt) {
    Do("tap EquipTab/btn\nwait 0.5");
    // Looked up once and kept, so the checks follow the same dot while the wardrobe opens and
    // closes over the page.
    const Ref<SceneObject> dot = EquipDialog::Instance()->Object()->At("BackGround/Area/fashionBtn/Dot");
    EXPECT_FALSE(dot->IsActive());
    Wardrobe().UnlockFasion(kSuit);
    EXPECT_TRUE(dot->IsActive());

    Do("wait 3\ntap fashionBtn\nwait 0.5");
    // Tapping the name only previews the suit, and that already counts as having looked at it.
    TapRow("Sharp Suit", "Name");
    Do("tap BackGround/CloseButton\nwait 1");
    EXPECT_FALSE(dot->IsActive());
}

TEST_F(FashionTest, ATapOnlyPreviewsAndTheWindowClosesOnce) {
    int closings = 0;
    // Adds one only when this window reports that it is no longer shown, so other panels do not
    // disturb the count.
    EventCenter::Addlistener(MyEventType::UIPanelsNew, this,
                             [&](std::string window, bool shown) { closings += window == "FashionWindow" && !shown; });
    Do("open FashionWindow\nwait 0.5\ntap Tabs/Gun\nwait 0.1");
    EXPECT_EQ(UIManager::GetUI<FashionWindow>()->windowStatus, UIWindowBase::WindowStatus::Open);
    TapRow("Shark Cannon", "Name");
    EXPECT_EQ(FashionItem::SelectedPreviewConfig->Id, kSharkCannon);
    EXPECT_FALSE(Wardrobe().IsWearing(FashionType::Gun));

    // Opens the window again only 0.2 after the closing tap. That must count as one closing,
    // forget the old preview and leave the new window with its rows.
    Do("tap CloseButton\nwait 0.2\nopen FashionWindow\nwait 1");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(FashionItem::SelectedPreviewConfig);
    EXPECT_TRUE(Shows("Vampire"));
}

TEST_F(FashionTest, TheDetailsListOnlyTheBonusesThatAFashionHas) {
    const Ref<SceneObject> panel = Instantiate(ResMgr::LoadAsset<SceneObject>("UI/Fashion/Details"));
    panel->GetComponent<Fashion>()->UpdateUI(Wardrobe().GetConfig(kSuit));
    EXPECT_EQ(panel->At<Text>("Bonuses/List/Bonus2")->GetText(), "Gold Bonus +5%");
    // Checks the line's own flag, so a hidden parent could not make this pass.
    EXPECT_FALSE(panel->At("Bonuses/List/Bonus3")->IsActiveSelf());
    EXPECT_EQ(panel->At<Text>("Source")->GetText(), "Found in: Outfit shop");
}

TEST_F(FashionTest, TheTrialOfferStopsTheLevelUntilItIsAnswered) {
    Do("start 1 1 0\nwait 1\nopen FashionTryOnWindow\nwait 0.5");
    EXPECT_TRUE(UpdateManager::Instance().isPause);
    // Set by hand so that declining has something to reset.
    GameManager::tryOn = EMFashion::死神;
    Do("tap Decline\nwait 0.1");
    EXPECT_FALSE(UpdateManager::Instance().isPause);
    EXPECT_EQ(GameManager::tryOn, EMFashion::none);
    EXPECT_FALSE(SaveDataManager::GetBool("IsShowFashionTryOn"));

    // Measured after declining and in the running level, so the rise below is the trial's own
    // bonus, added at once.
    const float health = FromJson<float>(State().At("hero").At("maxHp"));
    Do("open FashionTryOnWindow\nwait 0.5\ntap Accept\nwait 0.1");
    EXPECT_FALSE(UpdateManager::Instance().isPause);
    EXPECT_TRUE(SaveDataManager::GetBool("IsShowFashionTryOn"));
    EXPECT_EQ(FromJson<float>(State().At("hero").At("maxHp")), health + Wardrobe().GetConfig(kDeathGod)->prop1Val);
    EXPECT_EQ(Wardrobe().GetWearingFashionID(FashionType::Body), kDeathGod);
    // Accepting puts the outfit on without giving it to the player.
    EXPECT_FALSE(Wardrobe().IsHasFashion(kDeathGod));
}

TEST_F(FashionTest, TheLevelGoesOnWhenTheTrialOfferIsShutWithoutItsAnimation) {
    Do("start 1 1 0\nwait 1\nopen FashionTryOnWindow\nwait 0.5");
    // Closes without the animation, so lifting the pause must not depend on the animation
    // finishing.
    UIManager::CloseUIWindow<FashionTryOnWindow>(false);
    EXPECT_FALSE(UpdateManager::Instance().isPause);

    // A new level started while the offer is still open must not begin paused either.
    Do("open FashionTryOnWindow\nwait 0.5\nstart 1 2 0\nwait 1");
    EXPECT_FALSE(UpdateManager::Instance().isPause);
}

TEST(FashionRestartTest, WhatIsWornSurvivesAKill) {
    const TempDir folder;
    {
        DriveProcess game(folder.Path());
        // Ends on the tap with no wait before the kill, so the choice has to be written at once.
        // The scope ends this process before the next one opens the same folder.
        game.Do("lobby\ngive 2001 1\nwait 4\nopen FashionWindow\nwait 0.5\ntap Tabs/Gun\nwait 0.1\ntap Action");
        game.Kill();
    }
    const Json saved = DriveProcess(folder.Path()).Do("lobby\nsaved Fashion");
    // The second slot is the weapon's, and it must hold the skin in a fresh process that only read
    // the save.
    EXPECT_THAT(saved.At("value").AsText(), ::testing::HasSubstr(R"("wears":[0,2001,0,0])"));
}

}  // namespace
}  // namespace game::testing
