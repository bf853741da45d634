/*
 * Drives the loading screen and the loading of levels inside the running game: what the screen
 * shows, where a pass leads and which asset labels are fetched on entering a level. The screen
 * tests halt at PrivacyUIWindow, while the loading screen still stands, and read its pieces by
 * path. The label tests start levels by command and then ask ResMgr for the same labels; whether
 * and when it calls back tells if a label is cached. Listeners for EnterLevel have to be added
 * before the start command, which raises the event.
 */
#include <gmock/gmock.h>

#include "engine/assets/catalog.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "level/guide/guide_id.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "level/loading/loading_ui.h"
#include "support/game_fixture.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

class LoadingScene : public testing::GameFixture {
protected:
    template <class T>
    static Ref<T> ViewPiece(const char* path) {
        return LoadingUI::Instance->Object()->At<T>(path);
    }
};

TEST_F(LoadingScene, TheCaptionGrowsToSixDotsAndStartsOver) {
    Do("until PrivacyUIWindow");
    std::vector<std::string> captions;
    for (int frame = 0; frame < 150; ++frame, session->RunFrames()) {
        const std::string caption = ViewPiece<Text>("Status/Caption")->GetText();
        // Keeps changes only, not one entry per frame, so entry n is the caption with n dots:
        // entry 6 has six and entry 7 has none again.
        if (captions.empty() || captions.back() != caption) captions.push_back(caption);
    }
    // Entry 7 is read below, so fewer than eight changes have to stop the test here.
    ASSERT_GE(captions.size(), 8u);
    EXPECT_EQ(captions.at(6), "Loading......");
    EXPECT_EQ(captions.at(7), "Loading");

    LoadingUI::Instance->UpdateProgress(42);
    EXPECT_EQ(ViewPiece<Text>("Status/Percent")->GetText(), "42%");
}

TEST_F(LoadingScene, EachChapterHasAPictureAndLaterOnesBorrowTheSecond) {
    Do("until PrivacyUIWindow");
    for (int chapter = 1; chapter <= 11; ++chapter) {
        LoadingUI::Instance->SetBgSprite(chapter);
        // Chapter 10 still has its own picture; chapter 11 falls back to loading_bg_2.
        EXPECT_EQ(ViewPiece<Image>("Art/Picture")->GetSprite()->Address(),
                  Format("UIAssets/SceneBG/loading_bg_{0}.jpg", chapter > 10 ? 2 : chapter));
    }
}

TEST_F(LoadingScene, ANewPlayerIsSentToTheTutorial) {
    Do("until PrivacyUIWindow\ntap Accept");
    EXPECT_FALSE(LoadingManager::Instance().isStartApp);
    EXPECT_EQ(LoadingManager::Instance().curScene, SceneType::GameScene);
    EXPECT_EQ(LevelManager::Instance().chapter, 1);
    EXPECT_EQ(LevelManager::Instance().level, 0);
}

TEST_F(LoadingScene, ALaterPassWaitsForNetworkTimeAndClosesTheWindowsOnItsWayToTheLobby) {
    Boot();
    Assets::Define("Scenes/MainScene", "children: [{name: Lobby}]");
    // With this guide step marked as passed, the loading pass leads to the lobby and not to the
    // tutorial of the test above.
    GuideID::SetPass(GuideID::StartGame, true);
    // Leaves a window for the pass to close; without it the count of zero below would prove
    // little.
    Do("open PrivacyUIWindow");
    Engine::Current().SetFocused(false);
    Scenes::Load("Loading");
    Do("until MainScene 2");
    EXPECT_EQ(UIManager::ShowingCount(), 0);
    // The Ref reads false because the loading screen's object is gone by the time the lobby
    // stands.
    EXPECT_FALSE(LoadingUI::Instance);
    EXPECT_TRUE(TimeStampTimerManager::Instance().INetworkState());
}

TEST_F(LoadingScene, ALevelPreloadsItsLabelsWithoutWaitingForThem) {
    Start();
    Tracked listener;
    std::vector<std::string> loaded;
    std::vector<std::string> loadedWhenAnnounced;
    // Asked for as the level is announced, the preloaded labels are still on their way.
    const auto askAgain = [&](int chapter, int) {
        for (const std::string& label : {std::string("Config"), Format("FXC{0}", chapter)}) {
            // The label is captured by value, since the callback can run long after this turn of
            // the loop has ended.
            const auto heard = [&loaded, label](auto) { loaded.push_back(label); };
            ResMgr::LoadAssetLabelSync(label, Action<std::vector<Shared<Asset>>>(&listener, heard));
        }
        // A cached label calls back inside the loop above, so an empty copy taken here shows that
        // neither load had finished when the level was announced.
        loadedWhenAnnounced = loaded;
    };
    EventCenter::Addlistener(MyEventType::EnterLevel, Action<int, int>(&listener, askAgain));
    Do("start 2 1 0\nwait 0.1");
    EXPECT_THAT(loadedWhenAnnounced, ::testing::IsEmpty());
    EXPECT_THAT(loaded, ::testing::ElementsAre("Config", "FXC2"));
}

TEST_F(LoadingScene, EveryLevelAsksForTheConfigurationAndEachChapterForItsEffectsOnce) {
    Start();
    std::vector<int> entered;
    std::vector<std::string> cached;
    Tracked listener;
    EventCenter::Addlistener(MyEventType::EnterLevel,
                             Action<int, int>(&listener, [&entered](int, int level) { entered.push_back(level); }));
    Do("start 2 1 0\nwait 0.1");
    // Emptied, the cache keeps only what later entries ask for.
    ResMgr::Unload();
    Do("start 2 2 0\nwait 0.1");
    // Both levels have to have been entered, or the cache would say nothing about a second entry.
    ASSERT_THAT(entered, ::testing::ElementsAre(1, 2));
    for (const std::string label : {"Config", "FXC2"}) {
        const auto heard = [&cached, label](auto) { cached.push_back(label); };
        // No frame runs before the check, so only labels that are already cached get into the
        // list. The second level has fetched Config again, but not the effects of chapter 2, which
        // the first level had asked for.
        ResMgr::LoadAssetLabelSync(label, Action<std::vector<Shared<Asset>>>(&listener, heard));
    }
    EXPECT_THAT(cached, ::testing::ElementsAre("Config"));
}

TEST_F(LoadingScene, ABrokenChapterEffectIsAnErrorLineAndTheLevelLoadsWithoutIt) {
    options.debug = true;  // so that the log is on
    Start();
    // An effect of chapter 2 that names a component which does not exist.
    const CatalogEntry broken{.address = "Test/Broken", .file = "Test/Broken.yaml", .labels = {"FXC2"}};
    // The entry has to be in the catalogue before the level starts, because entering chapter 2 is
    // what asks for the label FXC2.
    Engine::Get<Catalog>().Put(broken);
    Assets::Define(broken.address, "components: {NoSuchComponent: {}}");

    Do("start 2 1 0\nwait 1");
    EXPECT_TRUE(Logged("标签加载失败:"));
    EXPECT_TRUE(Logged("NoSuchComponent"));
    Json state = State();
    // The failed label is written to the log and does not count as a fault, and the scene and the
    // hero are there as usual.
    EXPECT_EQ(state["faults"].AsInt(), 0);
    EXPECT_EQ(state["scene"].AsText(), "Docks");
    EXPECT_FALSE(state["hero"].IsNull());

    // The chapter is not asked for again, even once the cache has been emptied.
    ResMgr::Unload();
    Do("start 2 2 0\nwait 0.1");
    bool cached = false;
    ResMgr::LoadAssetLabelSync("FXC2", Action<std::vector<Shared<Asset>>>(this, [&cached](auto) { cached = true; }));
    EXPECT_FALSE(cached);
    EXPECT_EQ(State()["faults"].AsInt(), 0);
}

}  // namespace
}  // namespace game
