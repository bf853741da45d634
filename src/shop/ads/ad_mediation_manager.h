#pragma once

#include "foundation/prelude.h"

namespace game {

/// Talks to the ad mediation service, and turns its notices into the results that `ADManager` hands out.
class AdMediationManager : public Component {
public:
    static Ref<AdMediationManager> Create();

    void Init();
    /// Returns whether there was one to show.
    bool ShowRewardedVideo();

private:
    void Awake() override;
    void OnApplicationPause(bool paused) override;

    void OnOpened();
    void OnRewarded(int amount, std::string name);
    void OnClosed();
    void OnShowFailed(int code, std::string description);

    bool isRewarded = false;  ///< The video has given its reward and is not closed yet.
};

}  // namespace game
