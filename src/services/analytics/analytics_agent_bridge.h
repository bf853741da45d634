#pragma once

#include "engine/platform/host.h"
#include "foundation/prelude.h"

namespace game {

/// Hands events and user properties to the host's data agent.
class AnalyticsAgentBridge : public Component {  // UNBUILT
public:
    static void Track(const std::string& eventName, const Json& properties, const std::string& /*appId*/) {
        Host::Services().dataAgent->Call("trackEvents", {eventName, properties.Dump()});
    }
    static void Track(const std::string& eventName, const std::string& appId) { Track(eventName, Json(), appId); }
    static void UserSet(const Json& properties, const std::string& /*appId*/) {
        Host::Services().dataAgent->Call("trackUserSet", {properties.Dump()});
    }
};

}  // namespace game
