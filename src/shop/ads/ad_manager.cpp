/*
 * Runs rewarded videos, one request at a time, and keeps the daily caps. `PlayAwardAD` notes the
 * callback and the location, then asks the mediation for a video or simulates one. Results arrive
 * in `OnAwardADPlayReslut`, several for one request, and go to the callback, the counters, the
 * tracking and the listeners in that order. The caps are loaded by `Init`, saved whenever they
 * change and refilled on a new day.
 */
#include "shop/ads/ad_manager.h"

#include "engine/platform/device.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "services/analytics/track_data_manager.h"
#include "services/console/debug_player_log.h"
#include "services/sdk/sdk_manager.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/shop_texts.h"

namespace game {

namespace {

constexpr int kAllBuffsPerDay = 5;
constexpr float kSimulatedSuccessRate = 0.5f;

// The console may not exist, in which case only the editor simulates.
bool IsSimulated() {
    const auto console = DebugPlayerLog::Existing();
    return Device::IsEditor() || (console && console->NoAds);
}

}  // namespace

void ADManager::ADLocationMaxCountList::Entry::Describe(Fields& fields) {
    fields("Location", Location);
    fields("MaxCount", MaxCount);
    fields("CurrentCount", CurrentCount);
}

void ADManager::Init() {
    caps = SaveDataManager::GetObject<ADLocationMaxCountList>(kCapsKey, MakeShared<ADLocationMaxCountList>());
    // `caps` has to be loaded by now, as this looks for a saved entry before adding one.
    AddDefaultCap();
    EventCenter::Addlistener(MyEventType::NewDay, this, &ADManager::ResetCaps);
    Log::Info("[ADManager] 初始化完成");
}

// A request

void ADManager::PlayAwardAD(ADLocation location, Action<ADResult> callBack) {
    EventCenter::Broadcast(MyEventType::ADClicked, location, ADType::RewardVideo);
    SDKManager::StopGame();
    // Set before the video is asked for, since a simulated one reports its results before this
    // method returns.
    currentCallBack = std::move(callBack);
    currentLocation = location;
    isShowing = true;
    if (IsSimulated()) {
        Simulate();
    } else {
        SDKManager::AdMediationMgr->ShowRewardedVideo();
    }
}

void ADManager::PlayForReward(ADLocation location, Action<> reward) {
    PlayAwardAD(location, [reward](ADResult result) {
        // The callback also hears of the start and of failures, which must not pay out.
        if (result == ADResult::Comlpete) reward();
    });
}

void ADManager::Simulate() {
    OnAwardADPlayReslut(ADResult::StartPlay);
    // A value of 0.3 completes the video and 0.7 makes it fail, so both paths can be tried without
    // a real one.
    OnAwardADPlayReslut(Random::Value() < kSimulatedSuccessRate ? ADResult::Comlpete : ADResult::Error);
}

void ADManager::OnAwardADPlayReslut(ADResult result) {
    SDKManager::StartGame();
    // A copy, since the callback may make the next request.
    const Action<ADResult> callBack = currentCallBack;
    callBack(result);
    Count(result);
    SDKManager::TrackDataMgr->OnAwardADPlayReslut(currentLocation, result);
    EventCenter::Broadcast(MyEventType::ADEvent, currentLocation, result);
}

// Only a completed video lowers the cap, counts as a reward and drops the callback. A failure ends
// the showing with a tip and costs the player nothing, while a start adds to the times shown.
void ADManager::Count(ADResult result) {
    switch (result) {
        case ADResult::Error:
        case ADResult::DragFailed:
            isShowing = false;
            EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kNoVideo));
            break;
        case ADResult::Comlpete:
            isShowing = false;
            LowerCap(currentLocation);
            Account().SetADRewardTimes(Account().ADRewardTimes() + 1);
            currentCallBack = nullptr;
            break;
        case ADResult::StartPlay: Account().SetADShowTimes(Account().ADShowTimes() + 1); break;
        case ADResult::Exit:
        case ADResult::Opened: break;
    }
}

void ADManager::ADExposure(ADLocation location, ADType type) {
    EventCenter::Broadcast(MyEventType::ADExposure, location, type);
}

// The daily caps

void ADManager::AddDefaultCap() {
    // A saved entry stays as it is, so a restart does not refill it: 2 left of 5 remain 2.
    for (const ADLocationMaxCountList::Entry& entry : caps->list) {
        if (entry.Location == ADLocation::GetAllBuff) return;
    }
    caps->list.push_back({ADLocation::GetAllBuff, kAllBuffsPerDay, kAllBuffsPerDay});
    SaveDataManager::SetObject(kCapsKey, caps);
}

// With the list empty, `AddDefaultCap` finds no entry, so it adds a full one and saves it.
void ADManager::ResetCaps() {
    caps->list.clear();
    AddDefaultCap();
}

void ADManager::LowerCap(ADLocation location) {
    for (ADLocationMaxCountList::Entry& entry : caps->list) {
        // A location without an entry has no cap, so nothing is lowered or saved for it. For
        // `GetAllBuff` the first video of the day takes the count from 5 to 4.
        if (entry.Location != location) continue;
        --entry.CurrentCount;
        return SaveDataManager::SetObject(kCapsKey, caps);
    }
}

}  // namespace game
