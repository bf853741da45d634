#pragma once

#include "foundation/prelude.h"

namespace game {

class ADManager;
class AdMediationManager;
class AnalyticsSuiteManager;
class AndroidManager;
class PayManager;
class SocialSdkManager;
class TrackDataManager;

/// Holds the objects that talk to the host and to the outside services, and starts them in their order.
class SDKManager {
public:
    /// Once, after the saved record has been loaded.
    static void Init();
    /// Once, after the tables have been loaded.
    static void InitAfterGameConfigLoaded();

    // Hooks around a rewarded video
    static void StopGame() {}
    static void StartGame() {}

    // There from the start
    static Shared<ADManager> ADMgr;
    static Shared<PayManager> PayMgr;
    static Shared<TrackDataManager> TrackDataMgr;
    static Shared<AnalyticsSuiteManager> AnalyticsSuiteMgr;

    // Made by `Init`
    static inline Ref<AndroidManager> AndroidCtrl;
    static inline Ref<AdMediationManager> AdMediationMgr;
    static inline Ref<SocialSdkManager> SocialSdkMgr;
};

}  // namespace game
