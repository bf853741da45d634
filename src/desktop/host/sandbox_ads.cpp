/*
 * Plays the part of a rewarded video service with a host card. Showing the card leads to the
 * opening notices, and its closing to Finish, which sends the rest.
 */
#include "desktop/host/sandbox_ads.h"

#include "desktop/host/host_screen.h"
#include "engine/platform/settings.h"

namespace game {
namespace {

constexpr int kCannotShow = 509;

std::string VideoMode() { return Settings::Text("sandbox.videos"); }

}  // namespace

void SandboxAds::Init(const std::string&) {
    initialised = true;
    if (IsRewardedVideoAvailable()) Notify(rewardedVideo.availabilityChanged, true);
}

// Only "none" withholds the video. A mode other than "none" and "play" reports one as available
// and then fails to show it.
bool SandboxAds::IsRewardedVideoAvailable() { return initialised && VideoMode() != "none"; }

void SandboxAds::ShowRewardedVideo(const std::string&) {
    if (!initialised || VideoMode() != "play" || !screen->Show("Host/VideoCard", {this, &SandboxAds::Finish})) {
        return Notify(rewardedVideo.showFailed, kCannotShow, "There is no video to show");
    }
    Notify(rewardedVideo.opened);
    Notify(rewardedVideo.started);
}

void SandboxAds::Finish(bool watched) {
    // A declined card sends only the closing notice; a watched one sends the reward before it.
    if (watched) {
        Notify(rewardedVideo.ended);
        Notify(rewardedVideo.rewarded, 1, "Reward");
    }
    Notify(rewardedVideo.closed);
}

}  // namespace game
