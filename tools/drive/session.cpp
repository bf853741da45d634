/*
 * Steps the application frame by frame and answers command lines with JSON. Commands advance time
 * through `RunFrames`, `RunSeconds` or `RunUntil`, which all come down to the private `RunFrame`.
 * `RunFrames` throws once the game has ended, and `Run` turns that into an answer with "ok" false.
 * Failures are remembered for `ExitStatus`.
 */
#include "drive/session.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "desktop/application.h"
#include "desktop/signals.h"
#include "drive/commands.h"
#include "engine/core/calendar.h"
#include "engine/platform/http.h"
#include "engine/platform/startup.h"

namespace game::drive {
namespace {

using Clock = std::chrono::steady_clock;

/// A session that never asks for its frame times keeps only the latest hour of them.
constexpr std::size_t kMostFrameTimes = 60 * 60 * 60;

// Rounds to the nearest frame, since 1/60 is not exact in a float: 0.1 s gives 6 frames, and less
// than half a frame gives 0.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Session::kFrame)); }

[[noreturn]] void FailAsEnded() { throw Error(StartupFailure().value_or("the game has ended")); }

}  // namespace

Session::Session(LaunchOptions options) : drawEveryFrame(options.drawEveryFrame) {
    // Must precede the application, as SDL reads it when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Calendar::FollowSystem();
    Calendar::StartStepping(options.now.value_or(Calendar::Now()));
    application = std::make_unique<Application>(options);
    RunFrame();
}

Session::~Session() = default;

Json Session::Run(std::string_view line) {
    Json answer = Json::Object({{"ok", true}});
    try {
        if (HasEnded()) FailAsEnded();
        Json members = CommandTable::Instance().Run(*this, line);
        // A command may bring its own "ok", which replaces the true set above.
        for (auto& [key, value] : members.Members()) answer[key] = std::move(value);
    } catch (const std::exception& error) {
        answer = Json::Object({{"ok", false}, {"error", error.what()}});
    }
    anyFailed |= !answer.At("ok").AsBool();
    return answer;
}

void Session::RunFrame() {
    const Clock::time_point began = Clock::now();
    application->RunFrame(kFrame, false);
    // Waits for 432,000 entries and drops the older 216,000, so the costly shift is rare.
    if (frameTimes.size() == 2 * kMostFrameTimes)
        frameTimes.erase(frameTimes.begin(), frameTimes.begin() + kMostFrameTimes);
    frameTimes.push_back(std::chrono::duration<float, std::milli>(Clock::now() - began).count());

    if (QuitSignalled()) Quit();
    if (HasEnded()) return;
    if (drawEveryFrame) Engine::Current().Redraw();
    // A real server takes real time, which the game must not outrun.
    if (Http::IsUsingNetwork()) std::this_thread::sleep_until(began + std::chrono::duration<double>(kFrame));
}

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        RunFrame();
        if (HasEnded()) FailAsEnded();
    }
}

void Session::RunSeconds(float seconds) { RunFrames(FramesIn(seconds)); }

bool Session::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the time, so 0 seconds still tests it once, and 1 second
    // allows 60 frames and 61 tests.
    for (int framesLeft = FramesIn(seconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrames();
    }
    return true;
}

void Session::Quit() { application->Quit(); }
bool Session::HasEnded() const { return application->HasEnded(); }
// A failed command does not count when a signal ended the run.
int Session::ExitStatus() const { return anyFailed && !QuitSignalled() ? 1 : application->ExitStatus(); }
std::vector<float> Session::TakeFrameTimes() { return std::exchange(frameTimes, {}); }

}  // namespace game::drive
