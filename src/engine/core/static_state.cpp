#include "engine/core/static_state.h"

#include <algorithm>
#include <exception>

#include "engine/core/error.h"
#include "engine/scene/engine.h"

namespace engine::StaticState {
namespace {

struct Reset {
    std::string name;
    std::function<void()> run;
    Stage stage;
};

std::vector<Reset>& Resets() {
    static std::vector<Reset> resets;
    return resets;
}

std::vector<const Reset*> InOrder() {
    std::vector<const Reset*> order;
    for (const Reset& reset : Resets()) order.push_back(&reset);
    std::ranges::stable_sort(order, {}, &Reset::stage);
    return order;
}

}  // namespace

bool Enter(std::string name, std::function<void()> reset, Stage stage) {
    if (!reset) throw Error("the static state " + name + " enters no reset");
    Resets().push_back({std::move(name), std::move(reset), stage});
    return true;
}

void ResetAll() {
    if (Engine::Exists()) throw Error("static state is reset only between engines");
    std::string firstError;
    for (const Reset* reset : InOrder()) {
        try {
            reset->run();
        } catch (const std::exception& error) {
            if (firstError.empty()) firstError = "resetting " + reset->name + ": " + error.what();
        }
    }
    if (!firstError.empty()) throw Error(firstError);
}

std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Reset* reset : InOrder()) names.push_back(reset->name);
    return names;
}

}  // namespace engine::StaticState
