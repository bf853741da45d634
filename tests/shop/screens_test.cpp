/*
 * Plays the shop through its screens: tests tap nodes by path, let time pass, and then compare the
 * account, the open windows and the texts shown. Taps and waits are scripted commands, so each
 * action is followed by enough time for its window or animation before the next one. Store tests
 * enter the page first and scroll to a node before tapping it, while purchases and videos end in a
 * separate host dialog that has to be answered. Windows left open stay in the list and can cover
 * the page, which is why many tests close them between steps.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "equipment/model/equip_tools.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/game_config.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "level/loading/level_manager.h"
#include "playerdata/cells/prop_item_new.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "screens/lobby/universal_dialog.h"
#include "shop/battle_pass/war_makes_dialog.h"
#include "shop/gifts/level_gifts.h"
#include "shop/shop_fixture.h"
#include "shop/shop_texts.h"
#include "shop/store/gold_content.h"
#include "shop/store/store_dialog.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class ShopScreensTest : public ShopFixture {
protected:
    // The lobby is opened first so that its screens are there to hear the level event. Tips are
    // collected last, so none shown during the set-up ends up in a test's list.
    void SetUp() override {
        Do("lobby");
        Reach(1, 5);
        EventCenter::Broadcast(MyEventType::LevelChange, 5);  // Unlocks the store.
        Collect(MyEventType::ShowGameTips, tips);
    }

    void EnterStore() {
        UniversalDialog::Instance()->UpdateShow(lobby_page::kStore, false, false);
        Do("wait 1.2");
    }

    // Paths start at the scrolled content of the store, so the page has to exist before a node is
    // looked up.
    static Ref<SceneObject> Node(const std::string& path) {
        return StoreDialog::Instance()->Object()->At("BackGround/Viewport/Content/" + path);
    }
    static std::string TextOf(const std::string& path) { return Node(path)->GetComponent<Text>()->GetText(); }

    /// Scrolls the store until that node is in the middle of the screen, or as near as it gets, and taps it.
    void TapInStore(const std::string& path) {
        const Ref<ScrollView> view = StoreDialog::Instance()->Object()->At<ScrollView>("BackGround");
        // Local y falls towards the bottom, so the negated value is the distance below the
        // content's origin, taken as its top edge.
        const float depth = -view->Content()->Object()->InverseTransformPoint(Node(path)->Position()).y;
        const float room = view->Viewport()->Height();
        // Position 1 is the top and 0 the bottom. With content 3000 high and a viewport of 1000, a
        // node 1500 down gives 1 - (1500 - 500) / 2000 = 0.5. A node 200 down gives 1.15, which
        // the clamp brings back to 1. The content must be taller than the viewport for the
        // division to make sense.
        const float position = 1 - (depth - room / 2) / (view->Content()->Height() - room);
        view->SetNormalizedPosition(kVertical, std::clamp(position, 0.f, 1.f));
        Do("wait 0.2\ntap " + path + "\nwait 0.4");
    }

    // The wait outlasts the video, so closing it counts as watched to the end.
    void WatchVideo() { Do("wait 5.2\ntap Host/Close\nwait 0.4"); }
    void Confirm() { Do("wait 0.3\ntap Host/Confirm\nwait 0.5"); }
    void CloseWindows() {
        UIManager::CloseAllUI();
        Do("wait 0.2");
    }
    // Closes just the reward window, so a window beneath it stays open for the next step. The
    // first wait gives it time to appear.
    void CloseRewards() {
        Do("wait 1");
        UIManager::CloseUIWindow("AwardWindow");
        Do("wait 1");
    }

    std::vector<std::string> Windows() { return FromJson<std::vector<std::string>>(State().At("windows")); }
    std::vector<std::string> Texts() { return FromJson<std::vector<std::string>>(Do("look").At("texts")); }
    // Reads the texts below one node, which also works for a cell that is not part of the visible
    // screen.
    static std::vector<std::string> Texts(Ref<SceneObject> node) {
        std::vector<std::string> texts;
        for (const Ref<Text>& text : node->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
        return texts;
    }
    static int Diamonds() { return Account().UserDiamond(); }

    std::vector<std::string> tips;
};

// Chests

TEST_F(ShopScreensTest, TheOrdinaryChestGoesFreeThenKeyThenVideoThenDiamonds) {
    const std::string box = "BoxContent/Contents/Box1/Open";
    const auto label = [&] { return TextOf(box + "/Price/Text"); };
    Do("give YaoShi1 1\ngive ZuanShi 50");
    // Today's video count is stored before the store opens; with it, the steps below get one video
    // before diamonds are asked. The date in the key makes the count start afresh each day.
    SaveDataManager::SetInt("VideoCount_NormalChest" + DateTimeTools::Today(), 1);
    EnterStore();

    // The trailing space belongs to the label.
    EXPECT_EQ(label(), "Free ");
    TapInStore(box);
    EXPECT_THAT(Windows(), ElementsAre("OpenTreasureUIWindow", "MaskUIWindow"));
    Do("wait 1\ntap breakBtn");
    // Keys held out of keys needed. A held key goes before a video or diamonds.
    EXPECT_EQ(label(), "1/1");
    TapInStore(box);
    // The chest just opened took the key, so opening another from inside the window starts the
    // video, and the 50 diamonds stay untouched.
    Do("wait 1\ntap OpenBtn");
    EXPECT_EQ(Held(ItemTools::YaoShi1), 0);
    WatchVideo();
    EXPECT_EQ(Diamonds(), 50);
    Do("wait 1\ntap OpenBtn\nwait 1.2");
    EXPECT_EQ(Diamonds(), 0);
    // With the free chest, key, video and diamonds all used up, the button no longer takes a tap.
    // Try reports the refusal as a result, so the test can expect it.
    EXPECT_FALSE(Try("tap OpenBtn").At("ok").AsBool());
    Do("tap breakBtn");
    EXPECT_EQ(label(), "50");

    // A full day away brings back the free chest.
    Do("leave 86400\nwait 2");
    EXPECT_EQ(label(), "Free ");
}

TEST_F(ShopScreensTest, TenChestsBlockInputWhileTheyTurnAndOpenAgain) {
    Reach(7, 0);
    Do("give ZuanShi 4000\ngive YaoShi2 3");
    EnterStore();
    // The three YaoShi2 held do not replace this price with a count, as YaoShi1 did on the first
    // box.
    EXPECT_EQ(TextOf("BoxContent/Contents/Box2/Open/Price/Text"), "250");
    const auto tierSeven = [] {
        return std::ranges::count(EquipTools::GetAllEquipInfos(), 7,
                                  [](const auto& item) { return item->jurisdiction; });
    };

    TapInStore("BoxContent/Contents/Box3/Open");
    // The ten pieces are already owned while the cards are still turning, so the animation only
    // shows what has been granted.
    EXPECT_EQ(tierSeven(), 10);
    Do("wait 2.4");
    // About 2.8 seconds after the tap the cards still block the button; 0.6 seconds later it
    // works.
    EXPECT_FALSE(Try("tap OpenBtn").At("ok").AsBool());
    Do("wait 0.6");
    const auto cards = UIManager::GetUI("OpenTreasureUIWindow")->Object()->GetComponentsInChildren<PropItem_New>();
    EXPECT_EQ(cards.size(), 10);
    for (const Ref<PropItem_New>& card : cards) {
        EXPECT_EQ(card->levelRank, 7);
        // A card that has finished turning faces straight along z again; one stopped halfway would
        // not.
        EXPECT_NEAR(card->Object()->Forward().z, 1, 0.001);
    }
    Do("tap OpenBtn\nwait 3.3");
    // The second ten doubles the pieces and uses up the last of the 4000 diamonds.
    EXPECT_EQ(std::pair(tierSeven(), Diamonds()), std::pair(20L, 0));
}

// The black market, gold and diamonds

TEST_F(ShopScreensTest, AMarketGoodIsConfirmedOnceAndStaysSoldUntilARefresh) {
    EnterStore();
    TapInStore("DynamicContent/Goods/Good2/Plate");
    // Without diamonds the tap ends in a tip and no purchase.
    EXPECT_THAT(tips, ElementsAre(Localised(text::kMarketNeedsDiamonds)));

    Do("give ZuanShi 1000\nwait 1");
    const int price = Store().HeiShiItemsDate().at(2).price;
    TapInStore("DynamicContent/Goods/Good2/Plate");
    const Ref<Button> buy = UIManager::GetUI("BuyGoldsUIWindow")->Object()->At<Button>("Panel/Buy");
    // Two presses with no time between them: the second must find the purchase already made, or
    // the price would be taken twice.
    buy->Press();
    buy->Press();
    EXPECT_EQ(Diamonds(), 1000 - price);
    EXPECT_TRUE(Node("DynamicContent/Goods/Good2/Sold")->IsActive());
    CloseRewards();

    TapInStore("DynamicContent/FreeRefresh");
    EXPECT_FALSE(Node("DynamicContent/Goods/Good2/Sold")->IsActive());
    // The free refresh was used by the tap before, so this one costs a video and leaves 9 of 10.
    // Six hours later the free one is back.
    TapInStore("DynamicContent/FreeRefresh");
    WatchVideo();
    EXPECT_EQ(TextOf("DynamicContent/FreeRefresh/Price/Text"), "Refresh 9/10");
    Do("leave 21600\nwait 1");
    EXPECT_EQ(TextOf("DynamicContent/FreeRefresh/Price/Text"), "Free Refresh");
}

TEST_F(ShopScreensTest, TheFreeDiamondsAreSharedByThePageAndTheWindow) {
    EnterStore();
    Do("open BuyDiamUIWindow\ntap Packs/Pack0");
    WatchVideo();
    EXPECT_EQ(Diamonds(), 60);
    CloseWindows();
    TapInStore("DiamondContent/Content/Pack0");
    // The pack claimed in the window is waiting on the page too, so this tap starts no second
    // video. The wait is three hours, which is 10800 seconds.
    EXPECT_EQ(Account().ADShowTimes(), 1);
    EXPECT_THAT(TextOf("DiamondContent/Content/Pack0/video/timeText"), ::testing::StartsWith("02:59:"));
    Do("leave 10800\nwait 1");
    EXPECT_EQ(TextOf("DiamondContent/Content/Pack0/video/timeText"), "Free");
}

TEST_F(ShopScreensTest, RemovingAdsTurnsVideoOffersIntoPrices) {
    Do("give ZuanShi 110");
    EnterStore();
    const std::int64_t gold = Account().UserMoney();
    TapInStore("GoldContent/Piles/Pile0/Video");
    WatchVideo();
    EXPECT_EQ(TextOf("GoldContent/Piles/Pile0/Count"), "Remaining:4/5");
    CloseRewards();
    // Uses up the free refresh, so that the next one would cost a video. Once ads are removed, a
    // refresh for diamonds stands in its place.
    TapInStore("DynamicContent/FreeRefresh");

    TapInStore("NoAds/Buy");
    Confirm();
    EXPECT_FALSE(Node("NoAds")->IsActive());
    EXPECT_FALSE(Node("DiamondContent/Content/Pack0/video")->IsActive());
    TapInStore("DynamicContent/PaidRefresh");
    TapInStore("GoldContent/Piles/Pile0/Buy");
    // The refresh and the pile together cost exactly the 110 diamonds given.
    EXPECT_EQ(Diamonds(), 0);
    // Guards the next check, which would prove nothing if a pile were worth no gold. One pile came
    // from the video and one from diamonds.
    EXPECT_GT(GoldContent::PileGold(0), 0);
    EXPECT_EQ(Account().UserMoney(), gold + 2 * GoldContent::PileGold(0));
}

// Running short

TEST_F(ShopScreensTest, StaminaIsSoldFourTimesADay) {
    // Asking for more stamina than the player has fails and, with the second argument true, opens
    // the window that sells it.
    const auto buy = [this] {
        EXPECT_FALSE(Account().UseMP(1000, true));
        Do("wait 0.4\ntap Panel/Buy\nwait 0.4");
    };
    const int stamina = Account().UserMp();
    buy();
    // The first attempt has no diamonds to pay with, so it leads on to the diamond window and uses
    // up none of the day's purchases.
    EXPECT_THAT(Windows(), ElementsAre("BuyDiamUIWindow"));
    CloseWindows();

    Do("give ZuanShi 300");
    for (int time = 0; time < 5; ++time) buy();
    // Four of the five attempts succeed at 20 stamina for 50 diamonds each: 80 stamina gained, 300
    // - 200 = 100 diamonds left. The fifth gives the tip.
    EXPECT_EQ(std::pair(Account().UserMp(), Diamonds()), std::pair(stamina + 80, 100));
    EXPECT_THAT(tips, ElementsAre(Localised(text::kNoStaminaPurchasesLeft)));
    CloseWindows();
    Do("leave 86400\nlobby");
    buy();
    // A new day allows buying again, and another 50 diamonds go.
    EXPECT_EQ(Diamonds(), 50);
}

TEST_F(ShopScreensTest, MissingGoldCostsDiamondsAtTheFirstPilesRateRoundedUp) {
    Do("give ZuanShi 100");
    // The player lacks one gold more than the first pile holds. That last coin costs a whole
    // diamond, so the price is the pile's price plus 1.
    const std::int64_t wanted = Account().UserMoney() + GoldContent::PileGold(0) + 1;
    EXPECT_FALSE(Account().UseMoney(wanted, UseMoneyTo::UnKnow, true));
    Do("wait 0.4\ntap Panel/Buy\nwait 0.4");
    // Exactly the missing gold is bought, and the failed payment is not repeated by itself.
    EXPECT_EQ(Account().UserMoney(), wanted);
    EXPECT_EQ(Diamonds(), 100 - GoldContent::PilePrice(0) - 1);
    EXPECT_TRUE(Windows().empty());
}

// Tracks and offers

TEST_F(ShopScreensTest, ThePassPaysEachRewardOnceAndShowsANewSeason) {
    Account().UseMP(25, false);
    const std::int64_t gold = Account().UserMoney();
    Do("open WarMakesUIWindow");
    EXPECT_THAT(Texts(), Contains("5/10"));
    for (const auto& cell : WarMakesDialog::Instance()->Object()->GetComponentsInChildren<PropItem_New>()) {
        // Claims one reward by hand before the rest are claimed together. If it were paid again,
        // the totals below would be too high.
        if (cell->m_ID == 1 && cell->m_PropData.showItemUIType == ShowItemUIType::WarLeft) cell->OnClickItem();
    }
    CloseRewards();
    Do("tap ClaimAll");
    CloseRewards();
    EXPECT_EQ(std::tuple(Account().UserMoney() - gold, Held(ItemTools::YaoShi1), Diamonds()), std::tuple(1000L, 1, 0));

    Do("tap GoPremium\nwait 0.4\ntap Panel/Buy");
    Confirm();
    Do("tap ClaimAll");
    CloseRewards();
    // The gold is still 1000, so buying the premium pass adds its own rewards without paying the
    // ordinary ones again.
    EXPECT_EQ(std::tuple(Account().UserMoney() - gold, Held(ItemTools::YaoShi2), Diamonds()), std::tuple(1000L, 2, 60));
    EXPECT_FALSE(Pass().IsMayGet());

    CloseWindows();
    // Moves the start back by a whole season instead of waiting. The pause before opening leaves
    // time for the change to be noticed.
    Pass().startTime -= WarMakesData::kSeasonSeconds;
    Do("wait 1.5\nopen WarMakesUIWindow");
    EXPECT_EQ(WarMakesDialog::Instance()->Object()->At<Text>("Season/Level/Text")->GetText(), "0");
}

TEST_F(ShopScreensTest, TheLevelUpGiftPaysWhatHasBeenReachedAndThenGoes) {
    Account().SetUserLevel(12);
    EnterStore();
    TapInStore("GiftContent/LevelUp/Buy");
    Confirm();
    TapInStore("GiftContent/LevelUp/Claim");
    // Buying and claiming at level 12 bring 220 diamonds together. The claim button then stays off
    // until a higher level is reached.
    EXPECT_EQ(Diamonds(), 100 + 120);
    EXPECT_FALSE(Node("GiftContent/LevelUp/Claim")->GetComponent<Button>()->Interactable());
    CloseRewards();

    Account().SetUserLevel(40);
    EventCenter::Broadcast(MyEventType::UserLevel, 40);
    // At level 40 this claim takes what was left, and the offer disappears from the page.
    TapInStore("GiftContent/LevelUp/Claim");
    EXPECT_FALSE(Node("GiftContent/LevelUp")->IsActive());
}

TEST_F(ShopScreensTest, TheFirstTopUpLeadsToTheStoreUntilThePlayerHasPaid) {
    Do("open FirstTopUpUIWindow\ntap Panel/TopUp\nwait 0.4");
    EXPECT_EQ(UniversalDialog::Instance()->id, lobby_page::kStore);
    TapInStore("GiftContent/SpeedUp/Packs/Pack0/Buy");
    Confirm();
    // Both forms are right: exactly one day is left, or a second has passed and the timer has
    // changed to its shorter form.
    EXPECT_THAT(TextOf("GiftContent/SpeedUp/Timer/Text"),
                ::testing::AnyOf("1d 00h 00m", ::testing::StartsWith("23:59")));

    // The same taps after a payment: the flag must now be set and 100 diamonds must be in the
    // balance.
    Do("open FirstTopUpUIWindow\ntap Panel/TopUp\nwait 0.4");
    EXPECT_TRUE(Account().IsFirstTopUp());
    EXPECT_EQ(Diamonds(), 100);
}

TEST_F(ShopScreensTest, BuyingTheLevelGiftClosesItsPopupAndEndsTheOffer) {
    Do("open StoreGiftUIWindow\ntap Panel/Buy");
    Confirm();
    // The popup has closed itself, leaving the rewards as the single open window.
    EXPECT_THAT(Windows(), ElementsAre("AwardWindow"));
    EXPECT_EQ(Diamonds(), 300);
    EXPECT_TRUE(Store().DiamsGiftIsEnd().at(0));

    // A cell made straight from its prefab and filled twice, so the second filling must replace
    // all that the first one wrote. Indexes start at 0, so index 2 reads as gift 3.
    const Ref<SceneObject> cell = Instantiate(ResMgr::LoadAsset<SceneObject>("UI/Store/GiftItem"));
    for (const auto& [index, label] : {std::pair(1, "Only $4.99"), {2, "Locked"}}) {
        cell->GetComponent<GiftItem>()->InitItem(index);
        EXPECT_EQ(cell->At<Text>("Get/Text")->GetText(), label);
    }
    EXPECT_THAT(Texts(cell), Contains("Gift 3 of 6"));
}

TEST_F(ShopScreensTest, TheFashionOfferAndThePacksShrinkAsFashionsAreBought) {
    EnterStore();
    // Buying the first pack moves the offer on to the second, and the window closes itself after
    // each purchase.
    for (const char* offered : {"Reaper Pack", "Vampire Pack"}) {
        Do("open BuyFashionUIWindow");
        EXPECT_EQ(UIManager::GetUI("BuyFashionUIWindow")->Object()->At<Text>("Panel/Stage/Name")->GetText(), offered);
        Do("tap Panel/Buy");
        Confirm();
        EXPECT_FALSE(UIManager::GetUI("BuyFashionUIWindow"));
        CloseWindows();
    }
    // One pack is left to show, so the page markers are no longer needed. Trying it on starts a
    // level with fashion 1003, and the hero must be there five seconds later.
    EXPECT_FALSE(Node("FashionGift/Markers")->IsActive());

    TapInStore("FashionGift/Pages/Viewport/Content/Pack2/Try");
    EXPECT_TRUE(LevelManager::Instance().IsFashionShow());
    EXPECT_EQ(LevelManager::Instance().fishionShow->Id, 1003);
    EXPECT_FALSE(Do("wait 5\nstate").At("hero").IsNull());
}

TEST_F(ShopScreensTest, EveryTextFitsInEveryLanguage) {
    for (const LanguageType language :
         {LanguageType::Chinese, LanguageType::ChineseTraditional, LanguageType::English}) {
        LanguageManager::Instance().ChangeLanguageType(language);
        for (const char* window : {"BuyDiam", "BuyPower", "BuyGolds", "WarMakes", "GetWarMakes", "FirstTopUp",
                                   "StoreGift", "BuyFashion", "OpenTreasure"}) {
            // The long wait lets opening animations finish before the texts are measured. The
            // window name is added to the message because the loop would otherwise hide which one
            // failed.
            EXPECT_EQ(Do(Format("open {0}UIWindow\nwait 3.2\nlook", window)).Get("overflows").Size(), 0) << window;
            CloseWindows();
        }
        // Leaves the store first, so that entering it shows the page again in the new language.
        UniversalDialog::Instance()->UpdateShow(lobby_page::kHome, false, false);
        EnterStore();
        const Ref<ScrollView> view = StoreDialog::Instance()->Object()->At<ScrollView>("BackGround");
        // Goes from bottom to top in fifths, so that texts outside the viewport at one stop are
        // measured at another.
        for (float position = 0; position <= 1; position += 0.2f) {
            view->SetNormalizedPosition(kVertical, position);
            const Json overflows = Do("wait 0.1\nlook").Get("overflows");
            EXPECT_EQ(overflows.Size(), 0) << overflows.Dump();
        }
    }
}

}  // namespace
}  // namespace game::testing
