/*
 * Runs rewarded videos through the mediation service and reports how they went. A request enters
 * at ShowRewardedVideo, which answers at once with StartPlay or DragFailed; the service's later
 * notices, subscribed to in Awake, become Opened, Comlpete, Exit or Error. These results go
 * through Deliver to ADManager, and an analytics event follows. Whether a closed video counts as
 * watched rests on isRewarded, which one notice sets and another uses up.
 */
#include "shop/ads/ad_mediation_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "services/analytics/analytics_suite_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_manager.h"

namespace game {

REGISTER_COMPONENT(AdMediationManager);

namespace {

AdService& Service() { return *Host::Services().ads; }

void Note(const std::string& what) { Log::Info("[AdMediationManager] " + what); }

// The result goes first, so the work ADManager does in that call comes before the analytics event.
void Deliver(ADResult result, const std::string& suiteEvent) {
    SDKManager::ADMgr->OnAwardADPlayReslut(result);
    SDKManager::AnalyticsSuiteMgr->SuiteEvent(suiteEvent);
}

}  // namespace

Ref<AdMediationManager> AdMediationManager::Create() {
    const Ref<SceneObject> object = SceneObject::Create("AdMediationManager");
    object->KeepAcrossScenes();
    const Ref<AdMediationManager> manager = object->AddComponent<AdMediationManager>();
    manager->Init();
    return manager;
}

void AdMediationManager::Init() {
    Note("starting, engine version " + Device::AppVersion());
    Note("initialising the service");
    Service().Init(Settings::Text("ads.appKey"));
    Note("turning on the adapters' debug output");
    Service().SetAdaptersDebug(true);
    Note("checking the integration");
    Service().ValidateIntegration();
}

void AdMediationManager::Awake() {
    AdService::VideoNotices& video = Service().rewardedVideo;
    video.opened += {this, &AdMediationManager::OnOpened};
    video.rewarded += {this, &AdMediationManager::OnRewarded};
    video.closed += {this, &AdMediationManager::OnClosed};
    video.showFailed += {this, &AdMediationManager::OnShowFailed};
    video.started += {this, [] { Note("video started"); }};
    video.ended += {this, [] { Note("video ended"); }};
    video.clicked += {this, [] { Note("video clicked"); }};
    video.availabilityChanged += {this, [](bool available) { Note(Format("video available: {0}", available)); }};
    Service().interstitial += {this, [](std::string notice) { Note("interstitial " + notice); }};
    Service().banner += {this, [](std::string notice) { Note("banner " + notice); }};
}

void AdMediationManager::OnApplicationPause(bool paused) { Service().OnApplicationPause(paused); }

bool AdMediationManager::ShowRewardedVideo() {
    if (!Service().IsRewardedVideoAvailable()) {
        Note("no video is available");
        // Returning false is not enough: whoever waits on ADManager's callback hears of the
        // failure through this result.
        Deliver(ADResult::DragFailed, "reward_video_loading");
        return false;
    }
    Service().ShowRewardedVideo(Settings::Text("ads.rewardedPlacement"));
    Deliver(ADResult::StartPlay, "reward_video_show");
    return true;
}

void AdMediationManager::OnOpened() { Deliver(ADResult::Opened, "reward_video_opened"); }

void AdMediationManager::OnRewarded(int amount, std::string name) {
    // ADManager gets no result from this notice. The flag holds the news until OnClosed, so
    // completion is reported when the video closes.
    isRewarded = true;
    SDKManager::AnalyticsSuiteMgr->SuiteEvent("reward_video_complete");
    Note(Format("video rewarded: {0} {1}", amount, name));
}

void AdMediationManager::OnClosed() {
    // Reads and clears the flag in one step, so a reward counts for one closing. Rewarded and then
    // closed gives Comlpete; if the next video is closed without a reward, it gives Exit.
    Deliver(std::exchange(isRewarded, false) ? ADResult::Comlpete : ADResult::Exit, "reward_video_close");
}

void AdMediationManager::OnShowFailed(int code, std::string description) {
    Note(Format("video failed to show: {0} {1}", code, description));
    Deliver(ADResult::Error, "reward_video_showfailed");
}

}  // namespace game
