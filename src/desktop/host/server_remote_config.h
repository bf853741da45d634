#pragma once

#include <vector>

#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "foundation/prelude.h"

namespace game {

/// Fetches the remote configuration as one JSON object from the setting "remoteConfig.url".
class ServerRemoteConfig : public RemoteConfig, public Tracked {
public:
    void Fetch(int cacheAgeSeconds, Action<Outcome> done) override;

private:
    void Receive();

    Shared<HttpCall> call;
    std::vector<Action<Outcome>> waiting;
};

}  // namespace game
