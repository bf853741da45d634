/*
 * Takes windows through opening, pausing, closing, reuse and destruction, and checks what the
 * manager, its stacks, both event buses and the popup queue make of it. The fixture defines window
 * assets by name and type, and Open fetches them through UIManager. SpyWindow logs its steps, so a
 * reused window shows up as one without a second init. A closed window stays available for the
 * next opening, and opening a popup can pause the one below. Tests run frames between steps where
 * clips, asynchronous loads or the queue need them.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/inspection.h"
#include "foundation/events/event_center.h"
#include "ui/ui_fixture.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_stack_manager.h"
#include "ui/windows/ui_system_event.h"
#include "ui/windows/window_shell.h"

namespace game {

/// Notes the steps that it is taken through.
class SpyWindow : public UIWindowBase {
public:
    void OnInit() override { steps.push_back("init"); }
    void OnOpen() override { steps.push_back("open"); }
    // Get<int> throws when the argument has another type, which a test uses to make the opening
    // fail. A negative number closes the window in the middle of its own opening.
    void OnOpen(const Args& objs) override {
        steps.push_back("open " + ToText(objs.Get<int>(0)));
        if (objs.Get<int>(0) < 0) UIManager::CloseUIWindow(this);
    }
    void OnShow() override { steps.push_back("show"); }
    void OnClose() override { steps.push_back("close"); }

    std::vector<std::string> steps;
};

class ClipWindow : public WindowShell {
public:
    ClipWindow() : WindowShell("Sample") {}
    void AfterEnter() override { ++entered; }

    int entered = 0;
};

class StubbornWindow : public WindowShell {
public:
    // Built with these steps, the window completes its entry at once and stays Open and visible
    // when popups open over it.
    StubbornWindow() : WindowShell(AnimStep::DirectCompletion(), AnimStep::Default(), AnimStep::FrameOnly()) {}
};

REGISTER_COMPONENT(SpyWindow);
REGISTER_COMPONENT(ClipWindow);
REGISTER_COMPONENT(StubbornWindow);

namespace {

using Status = UIWindowBase::WindowStatus;

class Windows : public UiFixture {
protected:
    Windows() {
        // Three names share one component, so a test can have several popups that differ by name
        // alone.
        for (const char* name : {"SpyWindow", "Second", "TipsUIWindow"}) Define(name, "SpyWindow", "PopUp");
        Define("Page", "SpyWindow", "Normal");
        Define("Hud", "SpyWindow", "GameUI");
        Define("ClipWindow", "ClipWindow", "PopUp");
        Define("StubbornWindow", "StubbornWindow", "PopUp");
    }

    static void Define(const std::string& name, const std::string& component, const std::string& type) {
        // Format turns doubled braces into single ones and puts in the component and the type. The
        // component name is used twice, since the close button calls OnClickClose on it.
        Assets::Define(UIManager::AddressOf(name), Format(R"(
use: UI/Kit/Window
with: {{clip: Sample}}
components: {{{0}: {{m_UIType: {1}, m_uiRoot: "@Panel"}}}}
children: [{{name: Panel, use: UI/Kit/Popup, with: {{onClose: "@/{0}.OnClickClose"}}}}])",
                                                          component, type));
    }

    static Ref<SpyWindow> Open(const std::string& name) { return UIManager::OpenUIWindow(name).As<SpyWindow>(); }
    static bool Shows(Ref<UIWindowBase> window) { return window->Object()->IsActive(); }

    UICallBack Counting(int& calls) {
        // The counter is captured by reference, so it has to outlive the callback.
        return [&calls](Ref<UIWindowBase>, const Args&) { ++calls; };
    }
};

TEST_F(Windows, OpenOnTheirLayerWithAPulseAndAreReusedAcrossScenes) {
    const Ref<SpyWindow> window = UIManager::OpenUIWindow<SpyWindow>({7});
    EXPECT_EQ(window->windowStatus, Status::Open);
    EXPECT_EQ(window->Object()->Parent()->Name(), "PopUp");
    EXPECT_THAT(Box(window->Object()), engine::testing::Spans(0, 0, 1000, 1000));
    // The waits add up: the scale is about 1.01 after 0.1 seconds, 0.99 after 0.18 and back to 1
    // after 0.28.
    for (const auto& [seconds, scale] : {std::pair(0.1f, 1.01f), {0.08f, 0.99f}, {0.1f, 1.f}}) {
        RunSeconds(seconds);
        EXPECT_NEAR(window->m_uiRoot->LocalScale().x, scale, 0.004f);
    }

    Click(Inspection::PointOf("SpyWindow/Panel/Close"));
    EXPECT_FALSE(Shows(window));
    EXPECT_EQ(SoundsPlaying(), 1);
    EXPECT_ERROR(UIManager::CloseUIWindow(window), "RemoveUI error dont find UI: ->SpyWindow<-");

    Assets::Define("Scenes/Empty", "children: []");
    Scenes::Load("Empty");
    RunFrames(3);
    // The same object returns after the scene change, and its steps go from close straight to
    // open, without another init.
    EXPECT_EQ(UIManager::OpenUIWindow<SpyWindow>(), window);
    EXPECT_THAT(window->steps, ElementsAre("init", "open 7", "show", "close", "open", "show"));
}

TEST_F(Windows, TheScreenIsTenWorldUnitsHighAroundTheOrigin) {
    const auto corners = Open("Hud")->GetRectTransform()->WorldCorners();
    EXPECT_THAT(corners[0], IsAt(-5, -5));
    EXPECT_THAT(corners[2], IsAt(5, 5));
    EXPECT_EQ(Count(UIManager::RootComponent()->spritesXunZhang), 9);
    EXPECT_ERROR(UIManager::GetCamera("Side"), "Dont Find UILayerData by Side");
}

TEST_F(Windows, OnlyAnAnimatedCloseCallsBackAndRestoresTheWindowBelow) {
    const auto page = Open("Page"), first = Open("SpyWindow"), second = Open("Second");
    EXPECT_TRUE(Shows(page));
    EXPECT_FALSE(Shows(first));
    EXPECT_EQ(first->windowStatus, Status::Pause);

    int calls = 0;
    UIManager::CloseUIWindow(second, true, Counting(calls));
    EXPECT_TRUE(Shows(first));
    EXPECT_EQ(first->windowStatus, Status::Open);

    // Reopening Second pauses first again. Without animation the callback is skipped and first
    // stays hidden, so the page is the one window left showing.
    UIManager::CloseUIWindow(Open("Second"), false, Counting(calls));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shows(first));
    EXPECT_EQ(UIManager::ShowingCount(), 1);
}

TEST_F(Windows, AnAnimatedCloseEndsEvenIfItsCallbackThrows) {
    const auto page = Open("Page");
    // The exception is recorded as a fault, and the close still goes on to hide the page and take
    // it off its stack.
    UIManager::CloseUIWindow(page, true, [](Ref<UIWindowBase>, const Args&) { throw Error("slip"); });
    EXPECT_THAT(TakeFaults(), ElementsAre("slip"));
    EXPECT_FALSE(Shows(page));
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    EXPECT_EQ(Open("Page"), page);
}

TEST_F(Windows, ASecondOpeningIsRefusedReplacesOrAddsAnInstance) {
    EXPECT_TRUE(Open("Page"));
    // Three outcomes follow: an open Normal page refuses and gives null, TipsUIWindow gives back
    // the same object, and Second gives another instance under the key Second1. The two popups
    // have the same definition, so the name decides.
    EXPECT_FALSE(Open("Page"));
    const auto tip = Open("TipsUIWindow");
    EXPECT_EQ(Open("TipsUIWindow"), tip);

    const auto first = Open("Second"), second = Open("Second");
    EXPECT_NE(first, second);
    EXPECT_EQ(UIManager::GetUIWindowByEventKey("Second1"), second);
    EXPECT_ERROR(UIManager::GetUIWindowByEventKey("Second12"), "->Second12<-  Second1");

    UIManager::CloseAllUI(true);
    EXPECT_FALSE(UIManager::IsHasUIShowing());
    EXPECT_FALSE(UIManager::UIStackManager()->GetLastUI(UIType::PopUp));
}

TEST_F(Windows, AClipOnlyCallsBackAndStillCloses) {
    const auto below = Open("SpyWindow");
    int calls = 0;
    const auto window = UIManager::OpenUIWindow("ClipWindow", Counting(calls)).As<ClipWindow>();
    EXPECT_LT(window->Object()->LocalScale().x, 0.9f);
    EXPECT_EQ(calls, 0);
    RunSeconds(0.4f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(window->entered, 1);
    // The clip does not move the status on to Open, so closing has to work from OpenAnim as well.
    // The window below then stays hidden until the exit clip has run.
    EXPECT_EQ(window->windowStatus, Status::OpenAnim);

    UIManager::CloseUIWindow<ClipWindow>();
    EXPECT_TRUE(Shows(window));
    EXPECT_FALSE(Shows(below));
    RunSeconds(0.2f);
    EXPECT_FALSE(Shows(window));
    EXPECT_TRUE(Shows(below));

    UIManager::OpenUIWindow<ClipWindow>();
    RunSeconds(0.4f);
    // Whatever the exit clip did to the alpha and the size must be undone by the next opening.
    EXPECT_EQ(window->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_THAT(Box(window->Object()), engine::testing::Spans(0, 0, 1000, 1000));
}

TEST_F(Windows, OneThatReportsNoPauseStaysInSightAndAPausedOneCanBeClosed) {
    const auto stubborn = UIManager::OpenUIWindow<StubbornWindow>();
    const auto paused = Open("SpyWindow");
    Open("Second");
    RunFrames(2);
    EXPECT_TRUE(Shows(stubborn));
    EXPECT_EQ(stubborn->windowStatus, Status::Open);
    // This window lies under Second, so the close has to find it below the top and still put it
    // among the hidden ones.
    UIManager::CloseUIWindow(paused);
    EXPECT_TRUE(UIManager::GetIsExitsHide(paused));
}

TEST_F(Windows, OneThatFailsToOpenIsStillOpenAndOneThatClosesItselfStaysShut) {
    const auto window = UIManager::OpenUIWindow<SpyWindow>({1.5f});
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("SpyWindow OnOpen Exception: ")));
    // A window whose OnOpen throws still counts as open, so the ordinary close works on it.
    EXPECT_EQ(window->windowStatus, Status::Open);
    UIManager::CloseUIWindow(window);
    EXPECT_FALSE(Shows(UIManager::OpenUIWindow<SpyWindow>({-1})));
}

TEST_F(Windows, ADestroyedWindowLeavesItsStack) {
    UIManager::DestroyUI(Open("Page"));
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
    // An open page would refuse a second opening, so a window here shows that the destroyed one
    // has left the stack.
    EXPECT_TRUE(Open("Page"));
    UIManager::DestroyAllActiveUI();
    EXPECT_EQ(UIManager::GetNormalUICount(), 0);
}

TEST_F(Windows, OpenAfterALoad) {
    UIManager::Init();
    UIManager::OpenUIAsync<SpyWindow>({}, {3});
    // The window is not there until frames have run, so a caller cannot fetch it right after the
    // call.
    EXPECT_FALSE(UIManager::GetUI<SpyWindow>());
    RunFrames(2);
    EXPECT_THAT(UIManager::GetUI<SpyWindow>()->steps, ElementsAre("init", "open 3", "show"));
}

TEST_F(Windows, TellBothBusesOfTheirSteps) {
    std::vector<std::string> heard;
    for (const UIEvent event : EnumValues<UIEvent>()) {
        UISystemEvent::RegisterEvent("StubbornWindow", event, {this, [&, event](Ref<UIWindowBase>, const Args&) {
                                                                   heard.push_back(EnumName(event));
                                                               }});
    }
    // This callback throws at OnClose for whichever window closes; the steps after it must still
    // be heard, StubbornWindowFalse included.
    UISystemEvent::RegisterAllUIEvent(UIEvent::OnClose, [](Ref<UIWindowBase>, const Args&) { throw Error("slip"); });
    EventCenter::Addlistener(
        MyEventType::UIPanelsNew,
        Action<std::string, bool>(this, [&](std::string name, bool shown) { heard.push_back(name + ToText(shown)); }));

    UIManager::CloseUIWindow(UIManager::OpenUIWindow<StubbornWindow>());
    EXPECT_THAT(heard, ElementsAre("OnInit", "OnOpen", "StubbornWindowTrue", "OnStartEnterAnim", "OnCompleteEnterAnim",
                                   "OnStartExitAnim", "OnCompleteExitAnim", "OnClose", "StubbornWindowFalse"));
    EXPECT_THAT(TakeFaults(), ElementsAre("UISystemEvent Dispatch error:slip"));

    const UICallBack ownerless = [&heard](Ref<UIWindowBase>, const Args&) { heard.push_back("late"); };
    // A callback that captures something is refused when it has no owner; the throwing one above
    // captures nothing and was accepted without one.
    EXPECT_THROW(UISystemEvent::RegisterAllUIEvent(UIEvent::OnOpen, ownerless), Error);
    EXPECT_THROW(UISystemEvent::RegisterEvent("StubbornWindow", UIEvent::OnOpen, ownerless), Error);
}

TEST_F(Windows, QueuedPopupsWaitUntilNothingShows) {
    PopupUIQueue& queue = PopupUIQueue::Instance();
    const auto run = [&](int frames) {
        for (; frames > 0; --frames) {
            RunFrames();
            queue.Update();
        }
    };
    const auto page = Open("Page");
    queue.AddQueue<SpyWindow>({5});
    queue.AddQueue("Second");
    // SpyWindow is already waiting, so this request is logged and dropped although its arguments
    // differ; the first keeps its 5.
    queue.AddQueue<SpyWindow>();
    EXPECT_TRUE(Logged("为什么添加2次同样弹窗 SpyWindow"));
    run(90);
    EXPECT_EQ(UIManager::ShowingCount(), 1);

    UIManager::CloseUIWindow(page);
    // SpyWindow opens first and then blocks Second in its turn, which waits until SpyWindow has
    // closed.
    run(90);
    EXPECT_THAT(UIManager::GetUI<SpyWindow>()->steps, ElementsAre("init", "open 5", "show"));
    EXPECT_FALSE(UIManager::GetUI("Second"));

    UIManager::CloseUIWindow<SpyWindow>();
    run(32);
    EXPECT_TRUE(UIManager::GetUI("Second"));
    EXPECT_TRUE(queue.IsEmpty());
    queue.AddQueue<SpyWindow>({6});
    EXPECT_FALSE(queue.IsEmpty()) << "a window that has opened can wait again";
}

}  // namespace
}  // namespace game
