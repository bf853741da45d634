/*
 * Passes calls between the game and its host as notices, which `HostLink` queues and runs when a
 * frame begins. Messages to scene objects and the default answers of the services take the same
 * way through Post. The remote configuration keeps defaults, fetched and active values apart: a
 * fetch changes no lookup until Activate, and lookups prefer active values to defaults.
 */
#include "engine/platform/host.h"

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/system_order.h"
#include "engine/scene/engine.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

class HostLink : public System {
public:
    int Order() const override { return order::kHostMessages; }

    void BeginFrame() override {
        // The queue is emptied first, so a notice that posts another leaves it for the next frame
        // and does not disturb this loop.
        for (const Action<>& notice : std::exchange(notices, {})) Guard("A notice from the host", notice);
    }

    HostServices services;
    std::vector<Action<>> notices;
};

}  // namespace

HostServices& Host::Services() { return Engine::Get<HostLink>().services; }

void Host::Post(Action<> notice) { Engine::Get<HostLink>().notices.push_back(std::move(notice)); }

void Host::SendMessage(std::string objectName, std::string method, std::optional<std::string> argument) {
    Post([=] {
        // The object is looked up on delivery, so one created after the call can still receive the
        // message.
        const Ref<SceneObject> receiver = Scenes::Find(objectName);
        if (receiver && receiver->SendMessage(method, argument ? Args{*argument} : Args{})) return;
        Log::Error(Format("Nothing received the host's message {0}.{1}", objectName, method));
    });
}

void AnalyticsSuite::CheckAndFixDependencies(Action<int> done) {
    Host::Post([done] { done(kUnavailable); });
}

void SocialService::Init(Action<> done, Action<bool>) { Host::Post(std::move(done)); }

void RemoteConfig::SetDefaults(Json values, Action<> done) {
    defaults = std::move(values);
    Host::Post(std::move(done));
}

void RemoteConfig::Fetch(int, Action<Outcome> done) {
    // Noted before the answer is posted, so `LastFetch` is up to date when `done` runs.
    NoteFailure();
    Host::Post([done] { done(Outcome::Faulted); });
}

void RemoteConfig::Activate(Action<> done) {
    // Replaces the active values as a whole: a key missing from the latest fetch falls back to its
    // default.
    active = fetched;
    Host::Post(std::move(done));
}

void RemoteConfig::NoteFetched(Json values) {
    fetched = std::move(values);
    lastFetch = {.status = FetchInfo::Status::Success, .fetchTime = Calendar::UnixSeconds()};
}

void RemoteConfig::NoteFailure() {
    // The fetch time stays that of the last success.
    lastFetch.status = FetchInfo::Status::Failure;
    lastFetch.failureReason = FetchInfo::Reason::Error;
}

std::vector<std::string> RemoteConfig::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : active.Members()) keys.push_back(key);
    // Active keys a and b with defaults b and c give a, b, c.
    for (const auto& [key, value] : defaults.Members()) {
        if (!active.Has(key)) keys.push_back(key);
    }
    return keys;
}

std::string RemoteConfig::GetText(std::string_view key) const {
    // A null among the active values hides the default and gives an empty text.
    const Json& value = active.Has(key) ? active.Get(key) : defaults.Get(key);
    if (value.IsNull()) return {};
    return value.IsText() ? value.AsText() : value.Dump();
}

bool RemoteConfig::GetBool(std::string_view key) const {
    // Text that is no truth value is tried as an integer, where anything but 0 is true.
    return TryParseBool(GetText(key)).value_or(GetInt64(key) != 0);
}
std::int64_t RemoteConfig::GetInt64(std::string_view key) const { return TryParseInt64(GetText(key)).value_or(0); }
double RemoteConfig::GetDouble(std::string_view key) const { return TryParseDouble(GetText(key)).value_or(0); }

}  // namespace engine
