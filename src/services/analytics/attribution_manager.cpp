/*
 * Reports milestones to the attribution service by token. Init starts the service and listens for
 * level starts if a chapter is still unreported; payments, videos and opened days are reported by
 * direct calls. Each milestone name is turned into a token from the settings, and TrackEventOnce
 * checks and saves a flag for that token, while TrackEvent sends without a check. Init reads the
 * settings and the saved flags, so both must be ready by then.
 */
#include "services/analytics/attribution_manager.h"

#include <algorithm>
#include <array>

#include "engine/platform/host.h"
#include "engine/platform/settings.h"
#include "foundation/events/event_center.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "shop/host/android_manager.h"

namespace game {

namespace {

constexpr const char* kFlagPrefix = "Tarnel.";
constexpr std::array kChapters = {1, 2, 3};
constexpr int kLastOpenDay = 7;
constexpr std::array kPayCounts = {1, 3, 5};
constexpr std::array kPayTotals = {0, 10, 20, 50};
constexpr std::array kVideoCounts = {1, 5, 10, 20};

std::string TokenOf(const std::string& milestone) { return Settings::Text("attribution.events." + milestone); }

// Appends the step to the name: chapter and 2 give the settings key attribution.events.chapter2.
std::string TokenOf(const std::string& series, int step) { return TokenOf(series + ToText(step)); }

void TrackEvent(const std::string& token) { Host::Services().attribution->TrackEvent(token); }

}  // namespace

void AttributionManager::Init() {
    using Environment = AttributionService::Environment;
    Log::Info("[AttributionManager] Init Start");
    Host::Services().attribution->Start(Settings::Text("attribution.appToken"),
                                        AndroidManager::AABBCC1() ? Environment::Sandbox : Environment::Production);
    Log::Info("[AttributionManager] Init Complete");

    if (!std::ranges::all_of(kChapters, [](int chapter) { return IsUpload(TokenOf("chapter", chapter)); })) {
        EventCenter::Addlistener(MyEventType::LevelStart,
                                 Action<>([] { LevelStart(LevelManager::Instance().chapter); }));
    }
    Log::Info("[AttributionManager] SetListener Complete");
}

void AttributionManager::LevelStart(int chapter) {
    if (std::ranges::count(kChapters, chapter) > 0) TrackEventOnce(TokenOf("chapter", chapter));
}

void AttributionManager::OpenDay(int day) {
    // No flag is saved here, so a second call for the same day sends the event again.
    if (day >= 1 && day <= kLastOpenDay) TrackEvent(TokenOf("day", day));
}

void AttributionManager::OnPaySuccessful(int payCount, float payTotal) {
    TrackEvent(TokenOf("purchase"));
    for (const int count : kPayCounts) {
        // Lower steps are tried as well, so one that was missed is made up: a count of 3 tries 1
        // and 3.
        if (payCount >= count) TrackEventOnce(TokenOf("payCount", count));
    }
    for (const int dollars : kPayTotals) {
        // Strictly above: a total of exactly 10 reaches only step 0, while 12 reaches 0 and 10.
        if (payTotal > static_cast<float>(dollars)) TrackEventOnce(TokenOf("payTotal", dollars));
    }
}

void AttributionManager::OnAdStartShow() {
    TrackEvent(TokenOf("video"));
    for (const int count : kVideoCounts) {
        if (Account().ADShowTimes() >= count) TrackEventOnce(TokenOf("videoCount", count));
    }
}

void AttributionManager::TrackEventOnce(const std::string& token) {
    if (IsUpload(token)) return;
    TrackEvent(token);
    // The flag belongs to the token and not to the name, so a new token in the settings makes the
    // milestone due again.
    SetIsUpload(token);
}

bool AttributionManager::IsUpload(const std::string& token) { return SaveDataManager::GetBool(kFlagPrefix + token); }

void AttributionManager::SetIsUpload(const std::string& token) { SaveDataManager::SetBool(kFlagPrefix + token, true); }

}  // namespace game
