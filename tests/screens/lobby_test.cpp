/*
 * Plays the lobby through scripted taps and direct calls, and checks its pages, counters, scenery,
 * timed offers, popups, coin effects, settings and resume prompt. SetUp opens the lobby, then each
 * test changes the account, the saved flags or a manager. Some of these changes show at once or
 * after a short wait, while others are picked up when the lobby is built, which Reenter forces by
 * reloading the scene. Static state and saved flags outlive that reload, and several tests depend
 * on it.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/slider.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "level/control/resume_keys.h"
#include "level/guide/guide_id.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/appearance/player_equip_model_show.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/previews/model_show_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_data.h"
#include "progression/unlocks/unlock_manager.h"
#include "screens/lobby/keep_fight_tip_window.h"
#include "screens/lobby/main_dialog.h"
#include "screens/lobby/main_manager.h"
#include "screens/lobby/main_scene_fx.h"
#include "screens/lobby/panel_title.h"
#include "screens/lobby/universal_dialog.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/store/stor_data.h"
#include "support/game_fixture.h"
#include "ui/tools/resolution.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"

namespace game::testing {
namespace {

class Lobby : public GameFixture {
protected:
    void SetUp() override { Do("lobby"); }

    bool Shows(const std::string& text) {
        return Contains(FromJson<std::vector<std::string>>(Do("look").At("texts")), text);
    }
    // Paths start at the universal dialog's parent, so that its siblings, such as the pages and
    // the scenery, can be reached too.
    static Ref<SceneObject> Node(std::string_view path) {
        return UniversalDialog::Instance()->Object()->Parent()->At(path);
    }
    static bool IsLit(const std::string& dot) { return RedPointManager::Instance().CheckPoint(dot); }
    static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }
    static void UnlockStoreAndTalents() { UnlockManager::Instance().UpdateUnlock(5); }

    /// An empty window in place of another feature's.
    static void StandIn(const std::string& window) {
        // Defined at the address the UI manager loads the window from, so it must be in place
        // before anything opens that window.
        Assets::Define(UIManager::AddressOf(window), "{use: UI/Kit/Window, components: {UniversalWindow: {}}}");
    }

    static void Select(int chapter, int difficulty = 1) {
        // Chapters count from 1 and the list from 0, so chapter 4 is entry 3.
        Ephemeral().selectionChapter = Account().chapterDatas().at(chapter - 1);
        Ephemeral().selectionChapterDiff = difficulty;
        // Writing the selection does not announce it; title, scenery and music change on this
        // event.
        EventCenter::Broadcast(MyEventType::SelectionChapterChange, Ephemeral().selectionChapter);
    }

    void Reenter() {
        LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
        // The lobby is already the current scene, so waiting for MainScene alone could succeed
        // before the reload has begun. Loading has to be seen first.
        Do("until Loading\n until MainScene\n wait 0.1");
    }

    static int FlyingIcons() {
        const auto nodes = UIManager::UILayerManager()->GetUICameraDataByKey().m_PopUpLayerParent->Children();
        // Finished icons may remain in the layer as inactive nodes, so only active ones count.
        return std::ranges::count_if(nodes, [](const auto& node) { return node->IsActive() && node->Find("daibi"); });
    }
};

TEST_F(Lobby, LockedTabsExplainThemselvesAndOpenOnesSwitchPages) {
    for (const char* locked : {"StoreTab", "Title/Gold"}) {
        // Both locks give the same message. The wait comes before the tap, so that the second
        // check does not read what the first tap left on screen.
        Do(std::string("wait 1.5\n tap ") + locked + "\n wait 0.3");
        EXPECT_TRUE(Shows("Clear stage 1-3 to unlock")) << locked;
        EXPECT_EQ(UniversalDialog::Instance()->id, lobby_page::kHome);
    }
    EXPECT_FALSE(Try("tap StoreTab/btn").At("ok").AsBool()) << "the lock leaves part of the tab uncovered";

    UnlockStoreAndTalents();
    const Ref<PanelTitle> bar = UniversalDialog::Instance()->panelTitle;
    Do("tap TalentTab/btn");
    EXPECT_TRUE(Node("TalentDialog")->IsActive());
    EXPECT_FALSE(Node("MainDialog")->IsActive());
    // The title bar swaps tokens with the page: TianFu on the talents page, Gem in the store.
    EXPECT_TRUE(bar->GetCionsObj(TokenType::TianFu));
    EXPECT_FALSE(bar->GetCionsObj(TokenType::Gem));

    // The two counters are tapped with no wait between them, and the lobby must still settle on
    // the store, with the tab slider at 0.
    Do("tap Title/Diamonds\n tap Title/Gold\n wait 0.5");
    EXPECT_TRUE(Node("StoreDialog")->IsActive());
    EXPECT_TRUE(UniversalDialog::Instance()->iconItems.at(0).bg->Object()->IsActive());
    EXPECT_FALSE(bar->GetCionsObj(TokenType::TianFu));
    EXPECT_TRUE(bar->GetCionsObj(TokenType::Gem));
    EXPECT_EQ(Node("UniversalDialog")->At<Slider>("BackGround/Down/Slider")->Value(), 0);
}

TEST_F(Lobby, ItShowsTheLoadingPictureUntilTheHerosPreviewIsWhole) {
    // Reenter is not used here because its extra 0.1 seconds would skip the first frames, which
    // are the ones under test.
    LoadingManager::Instance().ChangeScene(SceneType::MainScene, true, false);
    Do("until Loading\nuntil MainScene");
    const auto isWhole = [] {
        const auto previews = Scenes::FindComponents<PlayerEquipModelShow>();
        // all_of is true for an empty range, so a lobby with no preview yet has to be ruled out
        // separately.
        return !previews.empty() && std::ranges::all_of(previews, [](const auto& preview) {
            return preview->playerEntity || preview->WeaponObject;
        });
    };
    const auto groups = Scenes::FindComponents<CanvasGroup>();
    const auto isCover = [](const auto& group) { return group->Object()->Name() == "Cover"; };
    const auto found = std::ranges::find_if(groups, isCover);
    // Stops the test here, since the iterator is dereferenced next.
    ASSERT_NE(found, groups.end());
    const Ref<CanvasGroup> cover = *found;
    Do("wait 0.0167");
    EXPECT_EQ(cover->alpha, 1) << "the first frame is the loading picture";
    // Steps about one frame at a time and leaves the loop as soon as the cover starts to fade, so
    // the preview is checked at the earliest moment it can be seen. Sixty frames, about a second,
    // is the limit.
    for (int frame = 0; cover->alpha >= 1; ++frame) {
        ASSERT_LT(frame, 60);
        Do("wait 0.0167");
    }
    EXPECT_TRUE(isWhole());
    EXPECT_FALSE(Try("tap Start").At("ok").AsBool()) << "the cover keeps taps from the lobby";
    Do("wait 1");
    EXPECT_FALSE(cover->Object()->IsActive());
    EXPECT_TRUE(Inspection::CanTap("Start"));
}

TEST_F(Lobby, CountersFollowTheAccountAndStaminaCountsDown) {
    Account().SetUserMoney(1'234'567);
    // A quarter of the wanted experience should put the slider at 0.25.
    Account().SetUserXP(Ephemeral().WantXp() / 4);
    // Starts the recovery period now, so one point spent from 30 leaves 29 and a countdown just
    // under ten minutes.
    Account().SetLastTime(TimeStampTimerManager::GetTimeStamp());
    Account().UseMP(1, false);
    Do("wait 1");
    EXPECT_TRUE(Shows("1.2M"));
    EXPECT_NEAR(UniversalDialog::Instance()->panelTitle->GetTitle(TokenType::XpSlider)->slider->Value(), 0.25, 0.01);
    EXPECT_TRUE(Shows("29/30"));
    // Either reading is right, as the clock may tick over once more around the one-second wait.
    EXPECT_TRUE(Shows("09:59") || Shows("09:58"));

    // At full stamina there is nothing to wait for, so the countdown disappears.
    Account().SetUserMp(30);
    EXPECT_TRUE(Shows("30/30"));
    EXPECT_FALSE(Node("UniversalDialog/BackGround/Title/Stamina/Countdown")->IsActive());
}

TEST_F(Lobby, TheSelectedChapterSetsTitleSceneryAndMusic) {
    const auto music = [] { return AudioManager::Instance().PlayingMusic().at(0)->Object()->Name(); };
    const std::string firstMusic = music();
    // Entry 3 is chapter 4. The 7 should appear as its progress when the chapter is selected at
    // difficulty 2.
    Account().chapterDatas().at(3).chapterDataSava->passLevelDifficulty = 7;
    Select(4, 2);
    EXPECT_TRUE(Shows(Format("7/{0}", Ephemeral().selectionChapter.chapterData.maxLevel)));
    EXPECT_TRUE(Shows("4.Rail Yard Hard"));
    EXPECT_NE(music(), firstMusic);

    // Switches every 0.1 seconds, so leftovers from a previous chapter would show up as a second
    // scenery child or a second track. Chapter 7 comes last because the final check needs a
    // chapter that shares the first one's music.
    for (const int chapter : {10, 9, 8, 6, 5, 3, 2, 7}) {
        Select(chapter);
        Do("wait 0.1");
        // Has to hold before Child(0) is read.
        ASSERT_EQ(Node("Scenery")->ChildCount(), 1);
        // The zero is fixed text, not padding: chapter 10 gives JieMian010(Clone).
        EXPECT_EQ(Node("Scenery")->Child(0)->Name(), Format("JieMian0{0}(Clone)", chapter));
    }
    EXPECT_EQ(Count(AudioManager::Instance().PlayingMusic()), 1);
    EXPECT_EQ(music(), firstMusic);
}

TEST_F(Lobby, StartSpendsTheLastFiveStaminaOnTheSelectedDifficulty) {
    StandIn("BuyPowerUIWindow");
    // Recovery counts from now, so no point arrives during the test to lift the 4 to the 5 that a
    // start costs.
    Account().SetLastTime(TimeStampTimerManager::GetTimeStamp());
    Account().SetUserMp(4);
    Do("tap Start\n until BuyPowerUIWindow 1");
    EXPECT_EQ(Account().UserMp(), 4);
    // Closes the purchase window, which would otherwise stand between the next tap and the Start
    // button.
    UIManager::CloseAllUI();

    Select(1, 2);
    Account().SetUserMp(5);
    Do("tap Start\n until Loading");
    EXPECT_EQ(Account().UserMp(), 0);
    EXPECT_EQ(LevelManager::Instance().difficulty, LevelDifficulty::Difficult);
    EXPECT_EQ(LevelManager::Instance().level, 1);
    // Starting a level must also release the lobby's own instances.
    EXPECT_FALSE(MainManager::instance);
    EXPECT_FALSE(MainDialog::Instance());
}

TEST_F(Lobby, TimedOffersEndWhenTheirTimeIsUp) {
    UnlockStoreAndTalents();
    const Ref<MainManager> manager = MainManager::instance;
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    // Leaves five seconds of a 14-day period, so it ends between the two waits below: about three
    // seconds remain after the first, none after the second.
    const std::int64_t almostTwoWeeksAgo = now - 14 * kSecondsPerDay + 5;
    Account().makesData->startTime = Account().Activity7DaysData->m_startTime = almostTwoWeeksAgo;
    Account().storData->startTime1 = now - kSecondsPerDay + 5;
    // One hour of the day is gone, less 30 seconds. That leaves 23h 0m 30s, and the spare half
    // minute keeps the text at 23h 0m during the wait.
    Account().storData->startTime2 = now - kSecondsPerHour + 30;
    // The boxes must not be free already, or there would be no countdown to follow.
    manager->SetIsFree_Box1(false);
    manager->SetIsFree_Box2(false);
    Do("wait 2");
    // The patterns allow a second either way, since commands and frames take time of their own.
    EXPECT_THAT(manager->CountDown_box1, ::testing::MatchesRegex("0h 0m [2-4]s"));
    EXPECT_THAT(manager->CountDown_War, ::testing::MatchesRegex("00:00:0[2-4]"));
    EXPECT_EQ(manager->CountDown_box2, "0d 23h 0m");
    EXPECT_FALSE(IsLit("Store.Box1"));
    EXPECT_TRUE(Node("MainDialog/Events/SevenDays")->IsActive());

    Do("wait 5");
    EXPECT_TRUE(manager->IsFree_Box1() && IsLit("Store.Box1"));
    EXPECT_FALSE(manager->IsFree_Box2() || IsLit("Store.Box2"));
    // The two offers end differently: this one begins a new period, with a start later than the
    // time taken above, while the seven days are over for good.
    EXPECT_GT(Account().makesData->startTime, now);
    EXPECT_TRUE(Account().Activity7DaysData->m_IsActivity7DaysEnd);

    // The box is still not free, but having five YaoShi2 lights its dot as well.
    Do("give YaoShi2 5");
    EXPECT_TRUE(IsLit("Store.Box2"));
}

TEST_F(Lobby, QueuedPopupsOpenOneAtATime) {
    PopupUIQueue::Instance().AddQueue("QuestionUIWindow", Args{"First"});
    PopupUIQueue::Instance().AddQueue("SettingLanguageUIWindow");
    Do("wait 2");
    EXPECT_TRUE(Shows("First"));
    // Closing the first popup is what lets the second one open, here within a second.
    Do("tap Close\n until SettingLanguageUIWindow 1");
}

TEST_F(Lobby, AnOfferWaitsForTheGuideAndReturnsOnlyAtTheNextLaunch) {
    StandIn("FirstTopUpUIWindow");
    UnlockManager::Instance().UpdateUnlock(10);
    SaveDataManager::SetBool("IsShowShouChongUI", true);
    // Stands for a fresh launch and is set only once. The visit with the guide unfinished must not
    // use it up, the next visit spends it on the offer, and the third finds it gone.
    MainDialog::isStartApp = true;

    for (const auto& [guidePassed, offered] : {std::pair{false, false}, {true, true}, {true, false}}) {
        GuideID::SetPass(GuideID::EquipLevelUp, guidePassed);
        Reenter();
        Do("wait 1");
        EXPECT_EQ(IsOpen("FirstTopUpUIWindow"), offered);
        // The button in the lobby stays visible whether or not the window opened by itself.
        EXPECT_TRUE(Node("MainDialog/Offers/FirstTopUp")->IsActive());
    }
}

TEST_F(Lobby, CoinsFlyWhileTheStartButtonRests) {
    const Ref<Button> start = Node("MainDialog/Start")->GetComponent<Button>();
    // This token has no flight, so the button must not be blocked by it.
    MainSceneFX::Instance()->AddCoinsFX(TokenType::YiNeng);
    EXPECT_TRUE(start->Interactable());

    MainSceneFX::Instance()->AddCoinsFX(TokenType::Gold);
    Do("wait 1");
    EXPECT_EQ(FlyingIcons(), 25);
    MainSceneFX::Instance()->AddCoinsFX(TokenType::Gem);
    // This is 2.9 seconds after the gold but 1.9 after the gems. The icons have landed, yet the
    // button still rests, so the second batch began a new rest that ends about two seconds after
    // it.
    Do("wait 1.9");
    EXPECT_EQ(FlyingIcons(), 0);
    EXPECT_FALSE(start->Interactable());
    Do("wait 0.2");
    EXPECT_TRUE(start->Interactable());
}

TEST_F(Lobby, CoinsThatOutliveTheLobbyAreStillReleased) {
    // Leaves the lobby at two moments: before any icon is out, and while icons are in the air.
    // Neither may leave one behind in the popup layer.
    for (const auto& [before, flying] : {std::pair{"wait 0", false}, {"wait 0.5", true}}) {
        MainSceneFX::Instance()->AddCoinsFX(TokenType::Diamond);
        Do(before);
        EXPECT_EQ(FlyingIcons() > 0, flying) << before;
        Reenter();
        Do("wait 2");
        EXPECT_EQ(FlyingIcons(), 0);
    }
}

TEST_F(Lobby, ADragOnTheHeroTurnsItAndLettingGoSwingsItBack) {
    const Ref<SceneObject> hero = ModelShowManager::Instance().playerModel->modelObject;
    const float facing = hero->EulerAngles().y;
    const Vec2 start = Inspection::PointOf("Stage/Hero");
    const auto point = [&](PointerInput::Kind kind, Vec2 position) {
        Input::Post({.kind = kind, .position = position});
        // Runs the frames after every event, so that the press, the move and the release are
        // handled one by one.
        session->RunFrames();
    };
    point(PointerInput::Kind::Down, start);
    point(PointerInput::Kind::Move, start + Vec2(-150, 0));
    // Only the size of the turn matters here, not its direction.
    EXPECT_GT(std::abs(hero->EulerAngles().y - facing), 10);
    // Released where the drag ended, so the way back comes from letting go and not from moving the
    // finger.
    point(PointerInput::Kind::Up, start + Vec2(-150, 0));
    Do("wait 1");
    EXPECT_NEAR(hero->EulerAngles().y, facing, 0.1f);
}

TEST_F(Lobby, OnlyAStrongerItemLightsTheEquipmentDot) {
    // The weaker gun goes first, because a dot lit by the stronger one would hide a wrong reaction
    // to it.
    UniversalDialog::Instance()->GetEquip(nullptr, ItemTools::MakeEquip("Gun_1_1"));
    EXPECT_FALSE(IsLit("Equip"));
    UniversalDialog::Instance()->GetEquip(nullptr, ItemTools::MakeEquip("Gun_4_2"));
    EXPECT_TRUE(IsLit("Equip"));
}

TEST_F(Lobby, SettingsSwitchAndALanguageRebuildsTheLobby) {
    const Shared<GameSettingData> settings = GameSettingsMangaer::Instance().SettingData();
    // Sound is tapped twice and must end up on again, while the settings tapped once must end up
    // changed.
    Do("tap SettingsTab/btn\n tap musicBtn\n tap soundBtn\n tap soundBtn\n tap vibrationBtn\n tap qualityBtn\n tap "
       "fashionBtn");
    EXPECT_EQ(settings->IsMusic(), 0);
    EXPECT_EQ(settings->IsSound(), 1);
    EXPECT_FALSE(settings->IsVibrate());
    EXPECT_TRUE(Node("SettingDialog/BackGround/Btns/musicBtn/Switch/Off")->IsActive());
    EXPECT_FALSE(FashionManager::Instance().IsShowFashion());
    EXPECT_TRUE(Node("SettingDialog/BackGround/Btns/fashionBtn/Switch/Off")->IsActive());
    Do("tap fashionBtn");
    EXPECT_TRUE(FashionManager::Instance().IsShowFashion());
    EXPECT_EQ(Resolution::GetQuality(), Resolution::EMQuality::low);
    EXPECT_TRUE(Shows("Low"));
    // Low quality does not touch the scenery that is already built. The motes go only with the
    // rebuild after the language change.
    EXPECT_TRUE(Node("Motes")->IsActive());

    Do("tap languageBtn\n wait 0.5\n tap traditionalCh\n until Loading\n until MainScene\n wait 1.1");
    EXPECT_TRUE(Shows("開始戰鬥"));
    // The translated texts differ in length, so the rebuilt lobby is checked for any that no
    // longer fit.
    EXPECT_EQ(Do("look").At("overflows").Dump(), "[]");
    EXPECT_FALSE(Node("Motes")->IsActive());
}

TEST_F(Lobby, TheContinuePromptWaitsForTheGuideAndKeepsTheRun) {
    SaveDataManager::SetBool(resume::kIsWaiting, true);
    Reenter();
    EXPECT_TRUE(IsOpen("KeepFightTipWindow"));

    GuideID::SetPass(GuideID::EquipLevelUp, false);
    Reenter();
    Do("wait 2");
    EXPECT_FALSE(IsOpen("KeepFightTipWindow"));
    GuideID::SetPass(GuideID::EquipLevelUp, true);
    // Passing the guide is enough: the lobby that is already open brings up the prompt, with no
    // further reload.
    Do("until KeepFightTipWindow 1.1");

    // Calls the button's handler directly. Keeping the run marks it as kept and sets loading
    // towards a level.
    UIManager::GetUI<KeepFightTipWindow>()->OnKeepClickCB();
    EXPECT_TRUE(KeepFightTipWindow::bIsKeep);
    EXPECT_TRUE(LoadingManager::Instance().isLevel);
}

TEST_F(Lobby, GivingAnInterruptedRunUpSettlesIt) {
    // The whole record must be saved before the reload, as the prompt opens on entering the lobby.
    SaveDataManager::SetBool(resume::kIsWaiting, true);
    SaveDataManager::SetInt(resume::kChapter, 1);
    SaveDataManager::SetInt(resume::kLevel, 4);
    Reenter();
    Do("wait 0.5\n tap Discard\n until GameOverWindow 1");
    // With the flag cleared, the settled run is not offered again; its level, 4, was taken over
    // from the save.
    EXPECT_FALSE(SaveDataManager::GetBool(resume::kIsWaiting));
    EXPECT_EQ(LevelManager::Instance().level, 4);
}

}  // namespace
}  // namespace game::testing
