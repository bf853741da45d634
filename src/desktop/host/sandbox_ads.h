#pragma once

#include "engine/platform/host.h"
#include "foundation/prelude.h"

namespace game {

class HostScreen;

/// Shows a short card in place of a rewarded video. The setting "sandbox.videos" can withhold or break it.
class SandboxAds : public AdService, public Tracked {
public:
    explicit SandboxAds(Ref<HostScreen> screen) : screen(screen) {}

    void Init(const std::string& appKey) override;
    bool IsRewardedVideoAvailable() override;
    void ShowRewardedVideo(const std::string& placement) override;

private:
    /// Each notice is delivered by itself, so that a listener's slip cannot swallow the next.
    template <class... A>
    void Notify(const Event<A...>& notice, std::type_identity_t<A>... values) {
        Host::Post({this, [&notice, values...] { notice(values...); }});
    }

    void Finish(bool watched);

    Ref<HostScreen> screen;
    bool initialised = false;
};

}  // namespace game
