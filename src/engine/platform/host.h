#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/core/json.h"

// What the game asks of the application that hosts it, and of the outside services linked into that. Each class here is
// a complete service that does nothing; a host overrides what it can do. No call throws. Every answer, notice and
// message arrives at the start of a later frame, never inside the call that caused it.

namespace engine {

/// The host application itself.
class HostActivity {
public:
    virtual ~HostActivity() = default;

    /// The debug switch, which turns on the log and the developer console.
    virtual bool AABBCC1() { return false; }
    virtual void VibratorOn(std::int64_t /*milliseconds*/) {}
    virtual void ShowNotification(const std::string& /*app*/, const std::string& /*title*/,
                                  const std::string& /*content*/, int /*delaySeconds*/, bool /*daily*/,
                                  int /*requestCode*/) {}
    virtual void ShowProductView() {}
};

/// The store. It answers with messages to the scene object `kListener`, whose methods take one text or nothing:
/// - `VertifyPurchase`: product id, purchase token, order id and consume handle, parted by TABs;
/// - `PayFail`: "id,code", where the code `kClosedByPlayer` says that the player backed out;
/// - `QuerySkuDetailsComplete`, `QuerySkuDetailsFail`: nothing;
/// - `CheckRestore`: a product id.
class HostBilling {
public:
    static constexpr const char* kListener = "AndroidManager";
    static constexpr const char* kClosedByPlayer = "2";

    virtual ~HostBilling() = default;

    /// The products on sale, joined with ",".
    virtual void SetSkuIDS(const std::string& /*ids*/) {}
    virtual void SetSpacialList(const std::string& /*ids*/) {}
    /// Connects to the store. Orders that were paid and never consumed are then reported again.
    virtual void QuerySkuDetails(std::optional<std::string>, std::optional<std::string>) {}
    /// Ends in `VertifyPurchase` or `PayFail`.
    virtual void Pay(const std::string& /*id*/) {}
    /// Consumes an order: it is never reported again.
    virtual void OnVertifyPurchaseOver(int /*handle*/) {}
    /// Reports every unconsumed order again.
    virtual void QueryPurchases() {}
    virtual std::string Test(const std::string& text) { return text; }
    /// Forgets every unconsumed order.
    virtual void __RemoveAllFXHP() {}
};

/// The agent of the event analytics service.
class HostDataAgent {
public:
    virtual ~HostDataAgent() = default;

    /// "setLoginAccount" (account, platform), "trackEvents" (name, JSON or "null"), or "trackUserSet",
    /// "trackUserSetOnce" and "trackUserAdd" (JSON).
    virtual void Call(const std::string& /*method*/, const std::vector<std::string>& /*arguments*/) {}
};

/// The ad mediation service. A video raises `opened`, `started`, then `ended` and `rewarded` if it was watched to its
/// end, then `closed`; or only `showFailed`.
class AdService {
public:
    /// What the host tells of a rewarded video.
    struct VideoNotices {
        Event<> opened, started, ended, closed, clicked;
        Event<int, std::string> rewarded;    ///< Amount and name.
        Event<int, std::string> showFailed;  ///< Code and description.
        Event<bool> availabilityChanged;
    };

    virtual ~AdService() = default;

    virtual void Init(const std::string& /*appKey*/) {}
    virtual void SetAdaptersDebug(bool /*enabled*/) {}
    virtual void ValidateIntegration() {}
    virtual bool IsRewardedVideoAvailable() { return false; }
    virtual void ShowRewardedVideo(const std::string& /*placement*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    VideoNotices rewardedVideo;
    // The name of what happened, such as "loaded" or "closed".
    Event<std::string> interstitial;
    Event<std::string> banner;
};

/// The analytics half of the analytics and remote-configuration suite.
class AnalyticsSuite {
public:
    static constexpr int kAvailable = 0;
    static constexpr int kUnavailable = 5;
    // The names of the parameters that the suite itself understands.
    static constexpr const char* kCurrency = "currency";
    static constexpr const char* kValue = "value";

    virtual ~AnalyticsSuite() = default;

    /// Answers with a status.
    virtual void CheckAndFixDependencies(Action<int> done);
    /// `parameters` is an object, or null for none.
    virtual void LogEvent(const std::string& /*name*/, const Json& /*parameters*/) {}
};

/// The suite's remote configuration: values by name, from the last activated fetch or else from the defaults.
class RemoteConfig {
public:
    enum class Outcome { Completed, Cancelled, Faulted };

    /// How the last fetch of remote values went.
    struct FetchInfo {
        enum class Status { Pending, Success, Failure };
        enum class Reason { None, Throttled, Error };

        Status status = Status::Pending;
        Reason failureReason = Reason::None;
        std::int64_t throttledUntil = 0;  ///< Unix seconds.
        std::int64_t fetchTime = 0;
    };

    virtual ~RemoteConfig() = default;

    /// `values` is an object.
    void SetDefaults(Json values, Action<> done);
    /// Asks the server, unless the last fetch is younger than `cacheAgeSeconds`. `LastFetch` then tells how it went.
    virtual void Fetch(int cacheAgeSeconds, Action<Outcome> done);
    const FetchInfo& LastFetch() const { return lastFetch; }
    /// Puts the fetched values in force.
    void Activate(Action<> done);

    std::vector<std::string> Keys() const;
    // An unknown key, or a value that cannot be converted, gives "", false or 0.
    std::string GetText(std::string_view key) const;
    bool GetBool(std::string_view key) const;
    std::int64_t GetInt64(std::string_view key) const;
    double GetDouble(std::string_view key) const;

protected:
    void NoteFetched(Json values);
    void NoteFailure();

private:
    FetchInfo lastFetch;
    Json defaults;
    Json fetched;
    Json active;
};

/// The host's attribution service, which is started once and told of events.
class AttributionService {
public:
    enum class Environment { Sandbox, Production };

    virtual ~AttributionService() = default;

    virtual void Start(const std::string& /*appToken*/, Environment) {}
    virtual void TrackEvent(const std::string& /*eventToken*/) {}
};

/// The host's social service and its screens.
class SocialService {
public:
    virtual ~SocialService() = default;

    /// `shownChanged` hears when a screen of the service hides the game (false) or shows it again (true).
    virtual void Init(Action<> done, Action<bool> shownChanged);
    virtual bool IsInitialized() { return false; }
    virtual void ActivateApp() {}
};

/// The services of the present host.
struct HostServices {
    Shared<HostActivity> activity = MakeShared<HostActivity>();
    Shared<HostBilling> billing;  ///< Nothing on a host without a store.
    Shared<HostDataAgent> dataAgent = MakeShared<HostDataAgent>();
    Shared<AdService> ads = MakeShared<AdService>();
    Shared<AnalyticsSuite> suite = MakeShared<AnalyticsSuite>();
    Shared<RemoteConfig> remoteConfig = MakeShared<RemoteConfig>();
    Shared<AttributionService> attribution = MakeShared<AttributionService>();
    Shared<SocialService> social = MakeShared<SocialService>();
};

namespace Host {

/// The program fills these in before the first scene loads; a test may replace any of them.
HostServices& Services();

// The host's way into the game. Both are delivered in order at the start of the next game frame.
void Post(Action<> notice);
/// Calls a described method on the components of the scene object with that name.
void SendMessage(std::string objectName, std::string method, std::optional<std::string> argument = {});

}  // namespace Host

}  // namespace engine
