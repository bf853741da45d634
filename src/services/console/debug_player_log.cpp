/*
 * Draws the developer console: a status row with download progress, frame rate and memory, which
 * unfolds into four tabs. Update measures the frame rate, a log listener fills the capture that
 * the Log and Error tabs read, and OnGUI draws from that state. Drawing is hooked up only while
 * the component is enabled, but the log listener stays from Init to OnDestroy, so messages are
 * gathered while the panel is folded or switched off too.
 */
#include "services/console/debug_player_log.h"

#include "engine/debug_gui/debug_gui.h"
#include "engine/platform/device.h"
#include "engine/widgets/canvas.h"
#include "level/control/game_manager.h"
#include "services/console/log_capture.h"
#include "services/downloads/download_mgr.h"

namespace game {

namespace {

// Indexes into tabList, so the order has to match the names given in Init.
enum Tab { kData, kPlaying, kLog, kError };

constexpr float kCanvasWidth = 720;
constexpr float kMargin = 30;
/// Where the collapsed row starts on the reference screen: right of the pause and back buttons, and clear of the
/// counters with a "+".
constexpr Vec2 kCollapsedAt{152, 30};
constexpr float kScrollbarWidth = 35;
constexpr float kStatusHeight = 40;
constexpr float kAmountHeight = 60;
constexpr float kToggleWidth = 100;
constexpr float kDismissWidth = 30;
constexpr float kClearWidth = 140;
constexpr std::int64_t kMegabyte = 1'000'000;
constexpr Color kStatusGreen{0.3f, 1, 0.4f, 1};
constexpr Color kErrorRed{1, 0.36f, 0.33f, 1};

}  // namespace

void DebugPlayerLog::Init() {
    BaseSinglton::Init();
    Object()->KeepAcrossScenes();
    tabList = {"Data", "Playing", "Log", "Error"};
    activeTabIndex = kData;
    capture = MakeShared<LogCapture>();
    // The listener holds its own share of the capture and does not touch the console object, so a
    // message needs nothing but the capture to be stored.
    logListener = Log::AddListener([capture = capture](LogLevel level, const std::string& message) {
        capture->logMessageReceivedThreaded(message, {}, level);
    });
}

bool DebugPlayerLog::IsActive() { return Able && Instance().IsEnabled(); }

int DebugPlayerLog::SetNextLevel() const { return TryParseInt(m_setNextLevel).value_or(kNoForcedLevel); }

void DebugPlayerLog::OnEnable() { DebugGui::Get().onGui += {this, &DebugPlayerLog::OnGUI}; }

void DebugPlayerLog::OnDisable() { DebugGui::Get().onGui -= {this, &DebugPlayerLog::OnGUI}; }

void DebugPlayerLog::OnDestroy() { Log::RemoveListener(logListener); }

void DebugPlayerLog::Update() {
    ++frameCount;
    passedTime += Time::UnscaledDelta();
    if (passedTime < fpsByDeltatime) return;
    // An average over at least 1.5 seconds: 90 frames in 1.5 seconds show as 60. Both counters
    // restart from zero in the same step.
    realtimeFPS = static_cast<float>(std::exchange(frameCount, 0)) / std::exchange(passedTime, 0.f);
}

void DebugPlayerLog::OnGUI(DebugGui& gui) {
    if (!Able) return Object()->SetActive(false);
    if (!std::exchange(m_initGUIOped, true)) gui.look = {.fontSize = iFontSize, .scrollbarWidth = kScrollbarWidth};
    // The present width, since a window can be resized.
    gui.look.scale = ScreenSize().x / kCanvasWidth;

    // Unfolded, the area starts at 30 and is 720 - 30 - 30 = 660 wide. Folded, it starts further
    // right and gives up that much width.
    const Vec2 at = show ? Vec2(kMargin) : CollapsedAt(gui);
    gui.Area(at, {kCanvasWidth - at.x - kMargin, kAreaHeight}, show, [&] {
        DrawStatusRow(gui);
        if (show) {
            DrawTabs(gui);
        } else {
            // Folding the panel disarms the wipe button, so a first press made earlier cannot be
            // completed by a single press later.
            m_readToClearAllData = false;
        }
    });
}

// The game's screens keep their controls in place on the reference screen as the canvas scales it.
Vec2 DebugPlayerLog::CollapsedAt(const DebugGui& gui) {
    const Vec2 ratio = ScreenSize() / kReferenceSize;
    // Goes from reference units to screen pixels and back to canvas units. With a smaller ratio of
    // 1.5 and a GUI scale of 2, x becomes 152 * 1.5 / 2 = 114.
    return kCollapsedAt * std::min(ratio.x, ratio.y) / gui.look.scale;
}

void DebugPlayerLog::DrawStatusRow(DebugGui& gui) {
    const bool wasShown = show;
    // The DEBUG button flips show halfway through the row, so the columns and the last button both
    // go by the earlier value and stay in step.
    gui.Row(wasShown ? std::vector{kToggleWidth, 0.f, kDismissWidth} : std::vector{kToggleWidth, 0.f}, [&] {
        if (gui.Button("DEBUG", kStatusHeight)) {
            show = !show;
            activeTabIndex = GameManager::Instance() ? kPlaying : kData;
        }
        gui.Label(Format("C{0}:{1:0.#}% FPS: {2:F1} M: {3}", DownloadMgr::currentDownloadChapter,
                         DownloadMgr::currentDownloadChapterProgress * 100, realtimeFPS,
                         Device::AllocatedBytes() / kMegabyte),
                  kStatusGreen, DebugGui::Align::Right, kStatusHeight);
        if (wasShown && gui.Button("!", kStatusHeight)) Object()->SetActive(false);
    });
}

void DebugPlayerLog::DrawTabs(DebugGui& gui) {
    gui.TextField(m_inputText, kAmountHeight);
    gui.Row(std::vector<float>(tabList.size()), [&] {
        for (int tab = 0; tab < Count(tabList); ++tab) {
            if (gui.Button(tabList.at(tab), kRowHeight, tab == activeTabIndex)) activeTabIndex = tab;
        }
    });
    gui.Space(bigSpace);
    switch (activeTabIndex) {
        case kData: return DrawDataTab(gui);
        case kPlaying: return DrawPlayingTab(gui);
        default: return DrawLogTab(gui, activeTabIndex == kError);
    }
}

void DebugPlayerLog::DrawLogTab(DebugGui& gui, bool showErrors) {
    gui.Row({0, kClearWidth}, [&] {
        gui.TextField(m_filterLog, kRowHeight);
        if (gui.Button("清空", kRowHeight)) capture->Clear();
    });
    gui.Scroll("Log", kAreaHeight, [&] {
        // The filter narrows the Log tab only; errors are listed in full, each followed by its
        // stack trace.
        for (const auto& [condition, stackTrace] : showErrors ? capture->Errors() : capture->Messages()) {
            if (showErrors) {
                gui.TextArea(condition, kErrorRed);
                gui.TextArea(stackTrace);
            } else if (HasText(condition, m_filterLog)) {
                gui.TextArea(condition);
            }
        }
    });
}

}  // namespace game
