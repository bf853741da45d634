/*
 * Answers requests for the remote configuration, at once while the last successful fetch is recent
 * enough and otherwise over HTTP. Callers that arrive during a request join its waiting list, so
 * one call serves them all and its outcome reaches each of them.
 */
#include "desktop/host/server_remote_config.h"

#include "engine/core/calendar.h"
#include "engine/platform/settings.h"

namespace game {
namespace {

constexpr float kFetchTimeout = 10;

/// Null unless the reply is an object.
Json ValuesIn(const HttpResponse& response) {
    try {
        Json values = response.status == 200 ? Json::Parse(response.body) : Json();
        return values.IsObject() ? values : Json();
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void ServerRemoteConfig::Fetch(int cacheAgeSeconds, Action<Outcome> done) {
    const bool fresh = LastFetch().status == FetchInfo::Status::Success &&
                       Calendar::UnixSeconds() - LastFetch().fetchTime < cacheAgeSeconds;
    if (fresh) return Host::Post([done] { done(Outcome::Completed); });

    waiting.push_back(std::move(done));
    if (call) return;
    call = Http::Get(Settings::Text("remoteConfig.url"), kFetchTimeout);
    call->onDone += {this, &ServerRemoteConfig::Receive};
}

void ServerRemoteConfig::Receive() {
    Json values = ValuesIn(std::exchange(call, nullptr)->Response());
    const Outcome outcome = values.IsNull() ? Outcome::Faulted : Outcome::Completed;
    outcome == Outcome::Completed ? NoteFetched(std::move(values)) : NoteFailure();
    // The list and the call are both cleared before the callbacks run, so a callback that fetches
    // again starts afresh and doesn't disturb this loop.
    for (const Action<Outcome>& done : std::exchange(waiting, {})) done(outcome);
}

}  // namespace game
