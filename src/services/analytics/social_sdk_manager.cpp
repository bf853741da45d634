/*
 * Creates the component on an object that outlives scene changes, then starts the host's social
 * service, which calls back into it once startup has finished and when the game is hidden or
 * shown.
 */
#include "services/analytics/social_sdk_manager.h"

#include "engine/platform/host.h"

namespace game {

Ref<SocialSdkManager> SocialSdkManager::Create() {
    const Ref<SocialSdkManager> manager = SceneObject::Create("SocialSdkManager")->AddComponent<SocialSdkManager>();
    manager->Object()->KeepAcrossScenes();
    manager->Init();
    return manager;
}

void SocialSdkManager::Init() {
    Host::Services().social->Init({this, &SocialSdkManager::OnInitialised}, {this, &SocialSdkManager::OnShownChanged});
}

void SocialSdkManager::OnInitialised() {
    SocialService& social = *Host::Services().social;
    // Being called back does not count as success: the service is asked, and a failed start ends
    // here.
    if (!social.IsInitialized()) return Log::Info("[SocialSdkManager] Init Failed");
    social.ActivateApp();
    Log::Info("[SocialSdkManager] Init Complete");
}

void SocialSdkManager::OnShownChanged(bool isGameShown) {
    Log::Info(Format("[SocialSdkManager] isGameShown:{0}", isGameShown));
}

}  // namespace game
