/*
 * Checks the prompts that can stand between the player and the game: the privacy consent at the
 * first start, the network retry window with its overlay form, and the developer's entry for the
 * next level. Most tests drive the game in this process and tap buttons by name. Those that need a
 * language or a real restart launch separate processes on a shared data folder. The retry tests
 * share one counting callback, so the counter shows how often a tap really ran it.
 */
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "services/console/debug_player_log.h"
#include "services/network/net_work_retry_manager.h"
#include "services/network/net_work_retry_ui_window.h"
#include "support/game_fixture.h"
#include "support/test_server.h"
#include "ui/windows/ui_manager.h"

namespace game {
namespace {

using testing::DriveProcess;
using testing::TestServer;

// Searches the dumped text of the member, so the name is found at any depth and also as part of a
// longer name.
bool Lists(const Json& answer, const char* member, const char* name) { return HasText(answer.At(member).Dump(), name); }

using Consent = testing::GameFixture;

TEST_F(Consent, OnlyAcceptGoesOnAndOnlyOnce) {
    int starts = 0;
    EventCenter::Addlistener(MyEventType::InitComplete, Action<>(this, [&] { ++starts; }));
    // Reading the policy opens its page but must not count as consent: the configuration is still
    // not loaded afterwards.
    Do("until PrivacyUIWindow\ntap Policy\nwait 1");
    EXPECT_EQ(Device::LastOpenedUrl(), Settings::Text("app.privacyPage"));
    EXPECT_FALSE(GameInit::IsLoadConfigComplete());

    // The reference is taken before the tap, because the window is gone afterwards. Through it the
    // button can be clicked a second time, and the start must still be announced just once.
    const Ref<Button> accept = UIManager::GetUI("PrivacyUIWindow")->Object()->At<Button>("Panel/Accept");
    Do("tap Accept");
    accept->onClick();
    EXPECT_EQ(starts, 1);
    EXPECT_FALSE(UIManager::GetUI("PrivacyUIWindow"));
}

TEST_F(Consent, ItIsAskedOnceAndFitsInEveryLanguage) {
    for (const char* language : {"en", "zh-Hans", "zh-Hant"}) {
        // Nobody accepts in this loop, so every new process on the same folder has to ask again.
        DriveProcess game(dataDir.Path(), {"--lang", language});
        EXPECT_EQ(game.Do("until PrivacyUIWindow\nwait 0.5\nlook").At("overflows").Size(), 0) << language;
    }
    DriveProcess first(dataDir.Path());
    first.Do("until PrivacyUIWindow\ntap Accept");
    // The first game is ended in an orderly way, so the answer is stored before the next process
    // starts.
    EXPECT_EQ(first.Finish(), 0);
    // Try allows the command to fail, and failing to find the window is the wanted result.
    EXPECT_FALSE(DriveProcess(dataDir.Path()).Try("until PrivacyUIWindow 1").At("ok").AsBool());
}

class NetworkPrompt : public testing::GameFixture {
protected:
    bool IsOffered() { return Lists(Do("look"), "buttons", "Retry"); }
    static bool IsOpen() { return static_cast<bool>(UIManager::GetUI<NetWorkRetryUIWindow>()); }

    int retries = 0;
    const Action<> retry = [this] { ++retries; };
};

TEST_F(NetworkPrompt, ItStaysUsableUntilTheServerIsUp) {
    TestServer server;
    server.Stop();
    // The address is handed over while the server is down. The later restart has to be reachable
    // under these same settings.
    Start(server.GameSettings());
    Do("until NetWorkRetryUIWindow");
    for (int attempt = 0; attempt < 2; ++attempt) {
        Do("tap Retry");
        ASSERT_TRUE(session->RunUntil([this] { return IsOffered(); }, 20));
        // Repeated failures must reuse the one window and not stack new ones.
        EXPECT_EQ(Scenes::FindComponents<NetWorkRetryUIWindow>(Among::All).size(), 1u);
    }
    server.Start();
    Do("tap Retry\nuntil PrivacyUIWindow");
    EXPECT_FALSE(IsOpen());
}

TEST_F(NetworkPrompt, AnUntrustedCertificateIsAFailure) {
    TestServer server;
    // Only the time addresses are given, without the server's certificate authority file, so the
    // connection cannot be verified. The doubled braces are how Format writes a literal brace.
    Start(Format("time: {{globalSite: '{0}', chineseSite: '{0}'}}", server.Url("/time")));
    Do("until NetWorkRetryUIWindow");
    EXPECT_FALSE(UIManager::GetUI("PrivacyUIWindow"));
}

TEST_F(NetworkPrompt, ARetryRunsEachCallbackOnceAndThenWaitsOrCloses) {
    Boot();
    UIManager::OpenUIWindow<NetWorkRetryUIWindow>({retry, true});
    // The same callback is registered twice but runs once. With `true` the window stays open after
    // the tap and withdraws its button while it waits.
    UIManager::OpenUIWindow<NetWorkRetryUIWindow>({retry, true});
    Do("tap Retry");
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(IsOpen() && !IsOffered());

    // Opened without a callback, the window closes on the tap. The count stays at 1, which shows
    // that the earlier callback was dropped after it ran.
    UIManager::OpenUIWindow<NetWorkRetryUIWindow>();
    Do("tap Retry");
    EXPECT_EQ(retries, 1);
    EXPECT_FALSE(IsOpen());

    // With this switch on, the window closes after the tap even though it was opened with `true`.
    DebugPlayerLog::Able = true;
    UIManager::OpenUIWindow<NetWorkRetryUIWindow>({retry, true});
    Do("tap Retry");
    EXPECT_EQ(retries, 2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(NetworkPrompt, TheOverlayJoinsThePopupsAndHidesInPlaceOfClosing) {
    StartBare();
    // Reuses the window's own template but swaps its component for the manager, whose fields are
    // bound to the same buttons and texts.
    Assets::Define("Test/Overlay", R"(
use: UI/NetWorkRetryUIWindow_P/NetWorkRetryUIWindow
layer: UI
components:
  NetWorkRetryUIWindow: remove
  NetWorkRetryManager:
    {m_retryButton: "@Panel/Retry", m_btnText: "@Panel/Retry/Text", m_tipsText: "@Panel/TitleBar/Text", m_infoText: "@Panel/Info"}
)");
    const Ref<SceneObject> overlay = Instantiate(Assets::LoadTemplate("Test/Overlay"));
    // Init runs before Boot, when the popup layer is not yet in use. The overlay must still end up
    // under it once the game has started.
    overlay->GetComponent<NetWorkRetryManager>()->Init();
    Boot();
    EXPECT_EQ(overlay->Parent()->Name(), "PopUp");
    EXPECT_FALSE(overlay->IsActive());

    NetWorkRetryManager::Instance().Show(retry, false);
    Do("tap Retry");
    EXPECT_EQ(retries, 1);
    // The object still exists and is only inactive, so the same overlay can be shown again.
    EXPECT_FALSE(overlay->IsActive());
}

using DeveloperSwitches = testing::GameFixture;

TEST_F(DeveloperSwitches, OnlyAnIntegerForcesTheNextLevel) {
    StartBare();
    // The whole entry has to be an integer: "3a" is not read as 3, nor "2.5" as 2. Everything else
    // gives -1, which forces no level.
    for (const auto& [typed, level] : {std::pair{"7", 7}, {"", -1}, {"3a", -1}, {"2.5", -1}}) {
        DebugPlayerLog::Instance().m_setNextLevel = typed;
        EXPECT_EQ(DebugPlayerLog::Instance().SetNextLevel(), level) << typed;
    }
}

}  // namespace
}  // namespace game
