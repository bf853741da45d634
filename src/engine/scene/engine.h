#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/maths.h"

namespace engine {

/// A service that lives as long as the engine: the physics world, the tween list, the asset cache.
/// `Engine::Get<T>()` makes it on first use, and from then on the frame calls its hooks.
class System : public Tracked {
public:
    /// Within a phase, lower orders run first.
    virtual int Order() const { return 0; }

    /// Input, host messages and finished loads.
    virtual void BeginFrame() {}
    /// Simulation and contacts, after the components' `FixedUpdate`.
    virtual void StepPhysics() {}
    /// Tweens and animation, between the tasks and `LateUpdate`.
    virtual void Animate() {}
    virtual void Layout() {}
    /// Only in frames that are drawn, so it must not change anything that the game can see.
    virtual void Draw() {}
};

/// Where the engine finds its content and the player's files, and its random seed.
struct EngineOptions {
    std::string contentDir;  ///< The folder with catalog.tsv; empty for no content.
    std::string dataDir;     ///< Where the player's files live.
    std::uint64_t seed = 1;
};

/// Owns the scene and the systems, and runs the frame. There is one at a time.
class Engine {
public:
    explicit Engine(EngineOptions options);
    /// Quits if that has not happened yet.
    ~Engine();

    static Engine& Current();
    static bool Exists();

    template <std::derived_from<System> T>
    static T& Get() {
        static Ref<T> system;
        if (!system) {
            auto made = std::make_unique<T>();
            system = made.get();
            Current().Add(std::move(made));
        }
        return *system;
    }

    const EngineOptions& Options() const { return options; }

    /// One frame that took `seconds` of real time.
    void RunFrame(float seconds, bool draw);
    /// Lays out and draws the present state without moving time.
    void Redraw();

    /// Tells every active component that the application went to the background, or came back.
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Asks the program's loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool QuitRequested() const { return quitRequested; }
    /// Calls `OnApplicationQuit`, then disables and destroys every object. Not from inside a frame.
    void Quit();
    bool IsQuitting() const { return quitting; }

    /// In pixels.
    Vec2 screenSize{720, 1559};
    /// What the program's loop aims for; -1 for as fast as the display goes.
    int targetFrameRate = 60;

private:
    void Add(std::unique_ptr<System> system);
    void RunSystems(void (System::*hook)());
    void RunPhysicsSteps();

    EngineOptions options;
    std::vector<std::unique_ptr<System>> systems;  ///< In order of creation.
    std::vector<System*> frameOrder;
    float physicsDebt = 0;
    bool quitRequested = false;
    bool quitting = false;
};

inline Vec2 ScreenSize() { return Engine::Current().screenSize; }

}  // namespace engine
