/*
 * Opens a window by name with the values of its sample, and adds the showing windows to the state.
 * Source files with samples fill one shared table at startup through AddWindowSample, and the
 * `open` command looks the name up there. A sample runs only when its window is about to be
 * opened, since it may change the account.
 */
#include "drive/game/autoplay/sight.h"
#include "drive/game/window_samples.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {
namespace {

constexpr float kEnterSeconds = 0.5f;  ///< Longer than any enter animation.

OrderedMap<std::string, WindowSample>& Samples() {
    // Built at the first call, so startup registrations in other source files can use it in
    // whatever order they run.
    static OrderedMap<std::string, WindowSample> samples;
    return samples;
}

Json Open(Session& session, const Words& words) {
    const std::string& name = words.Text(0);
    if (!Assets::Exists(UIManager::AddressOf(name))) throw Error("there is no window " + name);
    if (IsShowing(name)) return nullptr;

    // Taken before the sample runs, so faults that it causes count as well.
    const int faultsBefore = Log::FaultCount();
    const Args values = Samples().Contains(name) ? Samples().At(name)() : Args();
    // Checked again, because preparing the sample may have brought the window up already.
    if (!IsShowing(name)) UIManager::OpenUIWindow(name, nullptr, !values.Empty(), values);
    if (!IsShowing(name)) throw Error(name + " did not open");
    session.RunSeconds(kEnterSeconds);
    if (Log::FaultCount() > faultsBefore) throw Error(name + " opened with faults");
    return nullptr;
}

void ReportWindows(Json& answer) { answer["windows"] = ToJson(ShowingWindowNames()); }

AT_STARTUP(AddCommand("open WINDOW", Open));
AT_STARTUP(AddGoal(IsShowing));
AT_STARTUP(AddToState(ReportWindows));

}  // namespace

void AddWindowSample(const std::string& name, WindowSample sample) { Samples().Add(name, sample); }

}  // namespace game::drive
