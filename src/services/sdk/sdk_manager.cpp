/*
 * Creates the service objects and starts them in a fixed order. Four exist as soon as the statics
 * are set up and are only started by `Init`, while the other three are made there.
 */
#include "services/sdk/sdk_manager.h"

#include "services/analytics/analytics_suite_manager.h"
#include "services/analytics/social_sdk_manager.h"
#include "services/analytics/track_data_manager.h"
#include "shop/ads/ad_manager.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/host/android_manager.h"
#include "shop/purchases/pay_manager.h"

namespace game {

Shared<ADManager> SDKManager::ADMgr = MakeShared<ADManager>();
Shared<PayManager> SDKManager::PayMgr = MakeShared<PayManager>();
Shared<TrackDataManager> SDKManager::TrackDataMgr = MakeShared<TrackDataManager>();
Shared<AnalyticsSuiteManager> SDKManager::AnalyticsSuiteMgr = MakeShared<AnalyticsSuiteManager>();

// Puts fresh, unstarted objects in place, so `Init` has to run again before they are used.
RESETS_STATIC_STATE("SDKManager", [] {
    SDKManager::ADMgr = MakeShared<ADManager>();
    SDKManager::PayMgr = MakeShared<PayManager>();
    SDKManager::TrackDataMgr = MakeShared<TrackDataManager>();
    SDKManager::AnalyticsSuiteMgr = MakeShared<AnalyticsSuiteManager>();
});

void SDKManager::Init() {
    AndroidCtrl = AndroidManager::Create();
    TrackDataMgr->Init();
    AdMediationMgr = AdMediationManager::Create();
    AnalyticsSuiteMgr->Init();
    SocialSdkMgr = SocialSdkManager::Create();
    ADMgr->Init();
    PayMgr->Init();
    Log::Info("[SDKManager] 初始化完成");
}

// Relies on `AndroidCtrl`, which is empty until `Init` has made it.
void SDKManager::InitAfterGameConfigLoaded() { AndroidCtrl->InitPayConfig(); }

}  // namespace game
