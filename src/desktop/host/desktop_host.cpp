#include "desktop/host/desktop_host.h"

#include "desktop/host/analytics_file.h"
#include "desktop/host/host_screen.h"
#include "desktop/host/sandbox_ads.h"
#include "desktop/host/sandbox_billing.h"
#include "desktop/host/server_remote_config.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"

namespace game {
namespace {

class DesktopActivity : public HostActivity {
public:
    explicit DesktopActivity(bool debugSwitch) : debugSwitch(debugSwitch) {}

    bool AABBCC1() override { return debugSwitch; }
    // The argument is ignored: each call gives the same plain pattern.
    void VibratorOn(std::int64_t) override { Device::Vibrate(HapticPattern::Plain); }
    void ShowProductView() override { Device::OpenUrl(Settings::Text("app.storePage")); }

    void ShowNotification(const std::string& app, const std::string& title, const std::string& content,
                          int delaySeconds, bool, int) override {
        // The delay is only printed; the line is logged at once.
        Log::Info(Format("Notification from {0} in {1} s: {2}: {3}", app, delaySeconds, title, content));
    }

private:
    bool debugSwitch;
};

/// A service that only writes down what it is told.
template <class Service>
class Recording : public Service {
public:
    explicit Recording(AnalyticsFile file) : file(std::move(file)) {}

protected:
    // Each service has its own copy, but a copy is just a path and a limit, so they all append to
    // the same file.
    AnalyticsFile file;
};

struct RecordingAgent : Recording<HostDataAgent> {
    using Recording::Recording;

    void Call(const std::string& method, const std::vector<std::string>& arguments) override {
        // The braces turn each string into a Json value of its own.
        file.Add("agent", method, {arguments.begin(), arguments.end()});
    }
};

struct RecordingSuite : Recording<AnalyticsSuite> {
    using Recording::Recording;

    void CheckAndFixDependencies(Action<int> done) override {
        // The setting is read when the posted call runs, not when it is made.
        Host::Post([done] { done(Settings::Flag("sandbox.suiteAvailable") ? kAvailable : kUnavailable); });
    }
    void LogEvent(const std::string& name, const Json& parameters) override {
        file.Add("suite", "event", {Json(name), parameters});
    }
};

struct RecordingAttribution : Recording<AttributionService> {
    using Recording::Recording;

    void Start(const std::string&, Environment environment) override {
        // Only the environment is written down; the first argument is left out of the file.
        file.Add("attribution", "start", {Json(environment == Environment::Sandbox ? "sandbox" : "production")});
    }
    void TrackEvent(const std::string& eventToken) override { file.Add("attribution", "event", {Json(eventToken)}); }
};

struct RecordingSocial : Recording<SocialService> {
    using Recording::Recording;

    // Initialisation cannot fail here, so the second callback is dropped. The flag is set before
    // `done` runs, which may therefore rely on IsInitialized.
    void Init(Action<> done, Action<bool>) override {
        initialised = true;
        Host::Post(std::move(done));
    }
    bool IsInitialized() override { return initialised; }
    void ActivateApp() override { file.Add("social", "activate", {}); }

    bool initialised = false;
};

}  // namespace

void InstallDesktopHost(HostScreen& screen, bool debugSwitch) {
    // A negative setting counts as 0, which makes the file drop every line. The wide type keeps
    // the multiplication by 1024 from overflowing an int.
    const std::uintmax_t mostKb = std::max(0, Settings::Int("sandbox.analyticsFileKb"));
    const AnalyticsFile file(Device::DataDir() + "/analytics.jsonl", mostKb * 1024);
    Host::Services() = {.activity = MakeShared<DesktopActivity>(debugSwitch),
                        .billing = MakeShared<SandboxBilling>(screen),
                        .dataAgent = MakeShared<RecordingAgent>(file),
                        .ads = MakeShared<SandboxAds>(screen),
                        .suite = MakeShared<RecordingSuite>(file),
                        .remoteConfig = MakeShared<ServerRemoteConfig>(),
                        .attribution = MakeShared<RecordingAttribution>(file),
                        .social = MakeShared<RecordingSocial>(file)};
}

}  // namespace game
