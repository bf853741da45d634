#pragma once

#include "engine/platform/host.h"
#include "foundation/prelude.h"

namespace game {

/// Reports milestones to the analytics suite.
class AnalyticsSuiteManager : public SharedObject {  // UNBUILT
public:
    void Init() {}
    void AfterGameConfigLoaded() {}
    void OpenDay(int /*day*/) {}
    /// `parameters` is an object, or null for none.
    void SuiteEvent(const std::string& key, const Json& parameters = {}) {
        Host::Services().suite->LogEvent(key, parameters);
    }
};

}  // namespace game
