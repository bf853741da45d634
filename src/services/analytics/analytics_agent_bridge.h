#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/json.h"
#include "foundation/prelude.h"

namespace engine {
class HostDataAgent;
}

namespace game {

class DynamicProp;

/// An analytics client that hands events and user properties to the host's data agent, as JSON texts. The agent has a
/// configuration of its own, so app ids and dates are not sent.
class AnalyticsAgentBridge : public Component {
public:
    using Name = const std::string&;

    static constexpr const char* VERSION = "2.2.2";
    static constexpr int kDefaultNetwork = 1;

    /// The project at the service.
    struct Token {
        std::string appid;
        std::string serverUrl;
        int mode = 0;
        int timeZone = 0;  ///< 0 is local time.
        std::optional<std::string> timeZoneId = {};
    };

    /// Every host has an agent from the start, so there is nothing to look up.
    static void Init() {}
    static void Login(Name account, Name appId);
    static std::string GetDeviceId();

    static void Track(Name eventName, const Json& properties, Name appId);
    static void Track(Name eventName, Name appId) { Track(eventName, Json(), appId); }
    static void Track(Name eventName, const Json& properties, const DateTime& date, Name appId);

    static void UserSet(const Json& properties, Name appId);
    static void UserSet(const Json& properties, const DateTime& date, Name appId);
    static void UserSetOnce(const Json& properties, Name appId);
    static void UserAdd(const Json& properties, Name appId);
    static void UserAdd(Name property, Json value, Name appId);

    // The rest of a client's operations, for which the agent has no call
    static void Identify(Name /*uniqueId*/, Name /*appId*/) {}
    static void Logout(Name /*appId*/) {}
    static void Flush(Name /*appId*/) {}
    static void EnableAutoTrack(int /*events*/, Name /*appId*/) {}
    static void Track(const Json::Member& /*event*/, Name /*appId*/) {}
    static void SetSuperProperties(const Json& /*properties*/, Name /*appId*/) {}
    static void UnsetSuperProperty(Name /*property*/, Name /*appId*/) {}
    static Json GetSuperProperties(Name /*appId*/) { return {}; }
    static void ClearSuperProperties(Name /*appId*/) {}
    static Json GetPresetProperties(Name /*appId*/) { return {}; }
    static void TimeEvent(Name /*eventName*/, Name /*appId*/) {}
    static void UserUnset(Name /*property*/, Name /*appId*/) {}
    static void UserUnset(const std::vector<std::string>& /*properties*/, Name /*appId*/) {}
    static void UserUnset(const std::vector<std::string>& /*properties*/, const DateTime&, Name /*appId*/) {}
    static void UserSetOnce(const Json& /*properties*/, const DateTime&, Name /*appId*/) {}
    static void UserAdd(const Json& /*properties*/, const DateTime&, Name /*appId*/) {}
    static void UserAppend(const Json& /*properties*/, Name /*appId*/) {}
    static void UserAppend(const Json& /*properties*/, const DateTime&, Name /*appId*/) {}
    static void UserDelete(Name /*appId*/) {}
    static void UserDelete(const DateTime&, Name /*appId*/) {}
    static void SetNetworkType(int /*type*/, Name /*appId*/) {}
    static void SetDynamicSuperProperties(const DynamicProp& /*provider*/, Name /*appId*/) {}
    static void OptOutTracking(Name /*appId*/) {}
    static void OptOutTrackingAndDeleteUser(Name /*appId*/) {}
    static void OptInTracking(Name /*appId*/) {}
    static void EnableTracking(bool /*enabled*/, Name /*appId*/) {}
    static std::optional<std::string> CreateLightInstance(Name /*appId*/) { return {}; }
    static void CalibrateTime(std::int64_t /*timestamp*/) {}
    static void CalibrateTimeWithNtp(Name /*server*/) {}
    static void setDefaultAppid(Name /*appId*/) {}

    bool startManually = false;
    bool enableLog = true;
    int networkType = kDefaultNetwork;
    std::vector<Token> tokens;

private:
    static HostDataAgent& agentClass();
};

}  // namespace game
