#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "desktop/launch_options.h"
#include "engine/core/json.h"

namespace game {
class Application;
}

namespace game::drive {

/// The real game without a window, on a stepped clock, doing what commands tell it.
class Session {
public:
    static constexpr float kFrame = 1.f / 60;

    /// Starts the application and runs its first frame. Throws if it cannot start.
    explicit Session(LaunchOptions options);
    ~Session();

    /// Carries out one line. The answer holds "ok" and, when that is false, "error".
    engine::Json Run(std::string_view line);

    // For commands. These throw once the game has ended.
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Tests the condition now and after each frame. False if `seconds` pass first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    /// Leaves as closing the window does. Harmless the second time.
    void Quit();
    bool HasEnded() const;
    /// 0 if every command was ok and nothing stopped the start-up.
    int ExitStatus() const;

    Application& App() { return *application; }
    /// The milliseconds that each frame took, without its drawing, since the last call.
    std::vector<float> TakeFrameTimes();

private:
    void RunFrame();

    std::unique_ptr<Application> application;
    std::vector<float> frameTimes;
    bool drawEveryFrame = false;
    bool anyFailed = false;
};

}  // namespace game::drive
