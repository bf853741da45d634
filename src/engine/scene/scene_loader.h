#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace engine {

/// Carries scene loads through the frame. Private to the engine's core.
class SceneLoader : public System {
public:
    Shared<SceneLoad> Begin(std::string_view nameOrAddress);
    void BeginFrame() override;
    /// Swaps in the first scene that is read and activated.
    void EndFrame();
    /// A scene has been activated and waits for the end of a frame to come in.
    bool IsChanging() const;

    std::string activeName;
    Event<std::string> onActivated;

private:
    std::vector<Shared<SceneLoad>> loads;
};

}  // namespace engine
