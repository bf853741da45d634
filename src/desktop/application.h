#pragma once

#include "desktop/folders.h"
#include "desktop/host/host_screen.h"
#include "desktop/launch_options.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"
#include "foundation/prelude.h"

namespace game {

/// One run of the game on the desktop: its data folder, engine, host and back end. The window's loop and the drive
/// both give it its frames.
class Application {
public:
    /// Throws a one-line error if the game cannot start.
    explicit Application(const LaunchOptions& options);
    ~Application();

    /// A frame of the game; or, while one of the host's screens is up, of that alone.
    void RunFrame(float seconds, bool draw);
    /// No frame runs while the window is minimised.
    void SetMinimised(bool value);
    /// Whether the game stands still, minimised or under one of the host's screens.
    bool IsInBackground() const { return inBackground; }

    /// Lets the game save, and ends it. Harmless the second time.
    void Quit();
    bool HasEnded() const { return ended; }
    /// Non-zero if the start-up was stopped.
    int ExitStatus() const { return failed ? 1 : 0; }

private:
    void LoadFirstScene(const std::string& name);
    void FollowBackground();
    void Suspend();
    void Resume();

    DataFolder dataFolder;
    Engine engine;
    HostScreen hostScreen;
    Shared<SceneLoad> firstScene;
    bool minimised = false;
    bool inBackground = false;
    bool gameTakesPointer = true;
    bool ended = false;
    bool failed = false;
};

}  // namespace game
