/*
 * Runs the game in a window. Each turn of the loop waits until a frame is due, polls the window,
 * runs the application and presents the result. The application's own end, a closed window and a
 * signal all leave the loop for the same Quit call, after which the application gives the exit
 * status.
 */
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "desktop/application.h"
#include "desktop/signals.h"
#include "engine/audio/audio_device.h"
#include "engine/platform/device.h"
#include "engine/platform/window.h"

namespace game {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMinimisedFrameRate = 10;

/// Measures the frames, and sleeps away what a target rate leaves of each.
class FramePacer {
public:
    /// Gives the seconds since the last frame began. A rate below 1 leaves the pace to the display.
    float WaitForFrame(int rate) {
        if (rate > 0) {
            // Due times build on one another, so the next frame makes up for a short oversleep.
            // After an overrun, max starts again from the present: at rate 50, a frame that takes
            // 70 ms instead of 20 isn't followed by a burst of early ones.
            due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
            std::this_thread::sleep_until(due);
        }
        const Clock::time_point previous = std::exchange(began, Clock::now());
        return std::chrono::duration<float>(began - previous).count();
    }

private:
    Clock::time_point began = Clock::now();
    Clock::time_point due = began;
};

int Play(LaunchOptions options) {
    // Only the drive offers --seed, so the default of 1 is replaced here and runs differ.
    options.seed = std::random_device()();
    Application application(options);
    if (options.language.empty()) Device::SetLanguage(Device::PreferredLanguage());
    Window::Open("Tuvrin", options.size);
    Engine::Get<AudioDevice>().Open();

    FramePacer pacer;
    Window::Requests requests;
    while (!application.HasEnded()) {
        // These are still the requests of the previous poll, so a change in minimising affects the
        // pace one frame later.
        const float seconds =
            pacer.WaitForFrame(requests.minimised ? kMinimisedFrameRate : Engine::Current().targetFrameRate);
        requests = Window::Poll();
        if (requests.close || QuitSignalled()) break;
        application.SetMinimised(requests.minimised);
        application.RunFrame(seconds, true);
        if (!requests.minimised) Window::Present();
    }
    application.Quit();
    return application.ExitStatus();
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
    game::LaunchOptions options;
    if (const std::optional<int> status = game::ParseCommandLine(game::Program::Game, argc, argv, options))
        return *status;
    game::CatchSignals();
    int status = 1;
    try {
        status = game::Play(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tuvrin: %s\n", error.what());
    }
    // Reached after an exception as well, with status still at 1.
    engine::Window::Close();
    return status;
}
