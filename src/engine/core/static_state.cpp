/*
 * Collects named reset functions while static initialisers run, then runs them in that order on
 * request.
 */
#include "engine/core/static_state.h"

#include <exception>

#include "engine/core/error.h"
#include "engine/scene/engine.h"

namespace engine::StaticState {
namespace {

struct Reset {
    std::string name;
    std::function<void()> run;
};

// A local static is built on first use, so an initialiser in another source file can enter a reset
// before this file's own statics are ready.
std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

}  // namespace

bool Enter(std::string name, std::function<void()> reset) {
    // An empty function is refused here, where its name is known, not when the resets run.
    if (!reset) throw Error("the static state " + name + " enters no reset");
    Resets().push_back({std::move(name), std::move(reset)});
    return true;
}

void ResetAll() {
    if (Engine::Exists()) throw Error("static state is reset only between engines");
    std::string firstError;
    for (const Reset& reset : Resets()) {
        try {
            reset.run();
        } catch (const std::exception& error) {
            // Later errors are dropped, so the message names the earliest failure.
            if (firstError.empty()) firstError = "resetting " + reset.name + ": " + error.what();
        }
    }
    if (!firstError.empty()) throw Error(firstError);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Reset& reset : Resets()) names.push_back(reset.name);
    return names;
}

}  // namespace engine::StaticState
