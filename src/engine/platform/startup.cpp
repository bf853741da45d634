/*
 * Records why the program gave up, in a system that lives as long as the engine.
 */
#include "engine/platform/startup.h"

#include "engine/core/log.h"
#include "engine/platform/preferences.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

struct Startup : System {
    std::optional<std::string> failure;
};

}  // namespace

void StopStartup(std::string message) {
    Log::Fault(message);
    Preferences::Freeze();
    Engine::Current().RequestQuit();
    // Later messages are logged too, but only the first is kept; the move comes after logging has
    // used the text.
    if (!StartupFailure()) Engine::Get<Startup>().failure = std::move(message);
}

const std::optional<std::string>& StartupFailure() { return Engine::Get<Startup>().failure; }

}  // namespace engine
