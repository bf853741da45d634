/*
 * Sends milestone events to the analytics suite. Init asks for the suite's state, and the answer
 * in OnChecked opens the way for events and starts the remote configuration's fetch.
 * AfterGameConfigLoaded reads the account and the saved flags, so both must be loaded before it;
 * it then subscribes to the game events whose milestones are still open. The handlers read the
 * current counters and pass a key to SuiteEvent, directly or through SendOnce, which consults the
 * saved flags.
 */
#include "services/analytics/analytics_suite_manager.h"

#include <algorithm>
#include <array>

#include "foundation/events/event_center.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/sign_in/signin_data.h"
#include "services/remote/remote_conf_mgr.h"

namespace game {

namespace {

// Part of the save keys, such as OmbrixIsUpLoad_level_1; with another prefix, the flags already
// saved would no longer be found.
constexpr const char* kFlagPrefix = "OmbrixIsUpLoad_";
constexpr int kLastReportedSignin = 7;
constexpr std::array kChapterEvents = {"level_1", "level_2", "level_3"};
// Has to stay in ascending order, as back() is taken for the highest milestone.
constexpr std::array kVideoMilestones = {5, 7, 10, 15};
constexpr const char* kPaidAnything = "IAP_Coin_0_10";
constexpr const char* kPaidWell = "IAP_Coin_10";
constexpr float kPaidWellDollars = 10;
constexpr const char* kTriedToPay = "IAP_User_Potential";

}  // namespace

void AnalyticsSuiteManager::Init() {
    Log::Info("[AnalyticsSuiteManager] Init Start");
    Host::Services().suite->CheckAndFixDependencies({this, &AnalyticsSuiteManager::OnChecked});
}

void AnalyticsSuiteManager::OnChecked(int status) {
    if (status != AnalyticsSuite::kAvailable) {
        return Log::Info(Format("[AnalyticsSuiteManager] Init Failed, status:{0}", status));
    }
    Log::Info("[AnalyticsSuiteManager] Init Complete");
    // Set before the steps below, because SuiteEvent drops events while this differs from
    // kAvailable.
    initState = status;
    SetSuiteListener();
    RemoteConfMgr::Instance().WaitSuiteInit();
    RemoteConfMgr::Instance().FetchDataAsync();
}

void AnalyticsSuiteManager::SetSuiteListener() {
    EventCenter::Addlistener(MyEventType::EnterStore, this, [this] { SuiteEvent("IAP_Shop_Walk"); });
    Log::Info("[AnalyticsSuiteManager] SetSuiteListener Complete");
}

void AnalyticsSuiteManager::AfterGameConfigLoaded() {
    using Self = AnalyticsSuiteManager;
    if (Account().signinData->SigninCount() < kLastReportedSignin) {
        EventCenter::Addlistener(MyEventType::SigninEvent, this, &Self::OnSignin);
    }
    if (!std::ranges::all_of(kChapterEvents, IsUpload)) {
        EventCenter::Addlistener(MyEventType::LevelStart, this, &Self::OnLevelStart);
    }
    if (Account().ADRewardTimes() < kVideoMilestones.back()) {
        EventCenter::Addlistener(MyEventType::ADEvent, this, &Self::OnVideo);
    }
    if (!IsUpload(kPaidAnything) || !IsUpload(kPaidWell)) {
        EventCenter::Addlistener(MyEventType::SaveDataPayTotalChange, this, &Self::OnPayTotalChange);
    }
    if (!IsUpload(kTriedToPay)) {
        EventCenter::AddlistenerOnce(MyEventType::PayStateClick, this, [this](std::string) { SendOnce(kTriedToPay); });
    }
    Log::Info("[AnalyticsSuiteManager] AfterGameConfigLoaded Complete");
}

void AnalyticsSuiteManager::OnSignin(int) {
    const int count = Account().signinData->SigninCount();
    // The listener stays on after the seventh sign-in, so the limit is checked here too: 7 gives
    // SignIn7, 8 gives nothing.
    if (count <= kLastReportedSignin) SuiteEvent(Format("SignIn{0}", count));
}

void AnalyticsSuiteManager::OnLevelStart() {
    const int chapter = LevelManager::Instance().chapter;
    // Chapters count from 1 and the array from 0: chapter 3 gives level_3, chapter 4 nothing.
    if (chapter >= 1 && chapter <= std::ssize(kChapterEvents)) SendOnce(kChapterEvents.at(chapter - 1));
}

void AnalyticsSuiteManager::OnVideo(ADLocation, ADResult result) {
    const int watched = Account().ADRewardTimes();
    // Only an exact match of a completed video counts: a counter of 7 gives show_video7, 8 gives
    // nothing.
    if (result == ADResult::Comlpete && std::ranges::count(kVideoMilestones, watched) > 0) {
        SuiteEvent(Format("show_video{0}", watched));
    }
}

void AnalyticsSuiteManager::OnPayTotalChange() {
    // A total of 12 reaches both keys, one of 4 only the second.
    if (Account().PayTotal() >= kPaidWellDollars) SendOnce(kPaidWell);
    SendOnce(kPaidAnything);
}

void AnalyticsSuiteManager::OpenDay(int day) { SuiteEvent(Format("OpenDay{0}", day)); }

void AnalyticsSuiteManager::SuiteEvent(const std::string& key, const Json& parameters) {
    if (initState != AnalyticsSuite::kAvailable) return;
    Host::Services().suite->LogEvent(key, parameters);
    Log::Info("[AnalyticsSuiteManager] Event:" + key);
}

void AnalyticsSuiteManager::SendOnce(const std::string& key) {
    if (IsUpload(key)) return;
    SuiteEvent(key);
    SetIsUpload(key);
}

bool AnalyticsSuiteManager::IsUpload(const std::string& key) { return SaveDataManager::GetBool(kFlagPrefix + key); }

void AnalyticsSuiteManager::SetIsUpload(const std::string& key) { SaveDataManager::SetBool(kFlagPrefix + key, true); }

}  // namespace game
