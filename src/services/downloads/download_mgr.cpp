/*
 * Downloads chapter packs one after another in a background pass, and lets a chapter that is being
 * waited for jump the queue. StartDownLoadAssets leaves the chapter and its callback in fields and
 * starts BackDownload, which ends at once if a pass is already running; that pass then finds the
 * jump between two packs. Complete records a finished pack and, if it is the awaited one, clears
 * the jump and runs the callback. Each pass ends by starting a check for newer catalogs.
 */
#include "services/downloads/download_mgr.h"

#include <algorithm>

#include "engine/assets/packs.h"
#include "engine/platform/device.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "level/loading/loading_ui.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "services/analytics/analytics_agent_bridge.h"
#include "services/analytics/analytics_suite_manager.h"
#include "services/network/net_work_retry_ui_window.h"
#include "services/sdk/sdk_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kFirstPack = 2;
constexpr int kLastPack = 10;
constexpr const char* kDownloadEvent = "ChapterDownloadTime";
constexpr float kPromptDelay = 1;
constexpr float kPromptPoll = 0.5f;

Packs& ThePacks() { return Engine::Get<Packs>(); }

// An operation that is no longer valid counts as ended, so nothing waits on it forever.
bool IsRunning(const Shared<PackOperation>& operation) { return operation->IsValid() && !operation->IsDone(); }

Wait EndOf(Shared<PackOperation> operation) {
    return Until([operation] { return !IsRunning(operation); });
}

void ShowProgress(float share) {
    // The fraction is cut to a whole percent: 0.456 shows as 45.
    if (LoadingUI::Instance) LoadingUI::Instance->UpdateProgress(static_cast<int>(share * 100));
}

}  // namespace

DownloadMgr& DownloadMgr::Instance() {
    if (!instance) {
        instance = SceneObject::Create("DownloadMgr")->AddComponent<DownloadMgr>();
        instance->Object()->KeepAcrossScenes();
    }
    return *instance;
}

void DownloadMgr::Awake() {
    ThePacks().editRequest = &DownloadMgr::EditWebRequestURL;
    StartTask(BackDownload());
}

void DownloadMgr::EditWebRequestURL(HttpRequest& request) { Log::Info("DownloadMgr:: 下载信息: url:" + request.url); }

bool DownloadMgr::IsDownloadComplete(const std::string& label) const {
    const auto state = dicDownloadState.find(label);
    // A label without an entry counts as not downloaded. In the editor every label counts as
    // complete.
    return Device::IsEditor() || (state != dicDownloadState.end() && state->second);
}

void DownloadMgr::StartDownLoadAssets(int chapter, Action<> complete, bool /*canretry*/) {
    if (Device::IsEditor()) return complete();
    Log::Info(Format("DownloadMgr:: StartDownLoadAssets:{0}", chapter));
    if (IsDownloadComplete(GetChapterLabel(chapter))) {
        ShowProgress(1);
        complete();
        currentDownloadChapterProgress = 1;
        return;
    }
    // Both fields must be set before the task starts, since the pass reads them. There is one
    // slot, so a later request replaces an earlier one that is still waiting.
    funComplete = std::move(complete);
    iInsertDownload = chapter;
    StartTask(BackDownload());
}

void DownloadMgr::StartBackDwonload() {
    Log::Info("DownloadMgr:: 后台下载");
    StartTask(BackDownload());
}

std::vector<int> DownloadMgr::GetDownload() {
    // The selected chapter goes first, but nothing below 2 is queued. Chapter 5 gives 5, 2, 3, 4,
    // 6 and so on to 10; chapter 1 gives 2 to 10 in order.
    const int first = std::max(Ephemeral().selectionChapter.chapterData.chapter, kFirstPack);
    std::vector<int> order = {first};
    for (int chapter = kFirstPack; chapter <= kLastPack; ++chapter) {
        if (chapter != first) order.push_back(chapter);
    }
    return order;
}

void DownloadMgr::DownloadEvent(float usedTime, const std::string& state, const std::string& label) {
    const auto withTime = [&](Json time) {
        return Json::Object({{"time", time}, {"state", state}, {"chapter", label}});
    };
    SDKManager::AnalyticsSuiteMgr->SuiteEvent(kDownloadEvent, withTime(static_cast<double>(usedTime)));
    AnalyticsAgentBridge::Track(kDownloadEvent, withTime(usedTime), "");
}

void DownloadMgr::ClearDependencyCache() {
    for (int chapter = kFirstPack; chapter <= kLastPack; ++chapter) {
        const std::string label = GetChapterLabel(chapter);
        if (!IsDownloadComplete(label)) continue;
        ThePacks().ClearCache(label);
        SetAssetDownloadState(label, false);
    }
}

// The pass

Task DownloadMgr::BackDownload() {
    // The exchange reads the flag and sets it in one step, so a second start sees true and leaves.
    // The editor test comes first, so there the flag is never set.
    if (Device::IsEditor() || std::exchange(bDownloading, true)) co_return;
    co_await Until(GameInit::IsLoadConfigComplete);

    const std::vector<int> dl = GetDownload();
    bM2 = false;
    // The index moves on only in the else branch below. If a jump is pending after the last pack,
    // the index stays, and the next round serves the jump before the pass can end.
    for (int i = 0; i < Count(dl);) {
        while (HasJump()) co_await ServeJump(iInsertDownload);
        co_await TakeInTurn(dl.at(i));
        if (HasJump() && i + 1 == Count(dl)) {
            Log::Error("DownloadMgr:: 存在插队现在不能结束");
        } else {
            ++i;
        }
    }
    Log::Info(Format("DownloadMgr::下载进程结束{0}", iInsertDownload));
    StartTask(UpdateCatalogs());
    bDownloading = false;
}

Task DownloadMgr::TakeInTurn(int chapter) {
    const std::string label = GetChapterLabel(chapter);
    const bool wasComplete = IsDownloadComplete(label);
    const Shared<PackOperation> query = ThePacks().GetDownloadSize(label);
    co_await EndOf(query);

    const bool isMissing = query->Size() > 0;
    if (wasComplete) {
        Log::Info(Format("DownloadMgr:: 检测资源是否需要下载, 后台下载章节{0}大小:{1}", chapter, query->Size()));
        // Only the mark is withdrawn here. The missing data is not fetched in this turn, but by a
        // later one or by a jump.
        if (isMissing) SetAssetDownloadState(label, false);
        co_return;
    }
    Log::Info(Format("DownloadMgr:: 后台下载章节{0}大小:{1}", chapter, query->Size()));
    if (isMissing) {
        co_await DownloadInTurn(chapter);
    } else {
        Complete(chapter);
    }
}

Task DownloadMgr::DownloadInTurn(int chapter) {
    Log::Info(Format("DownloadMgr:: 后台下载章节:{0}", chapter));
    const Shared<PackOperation> download = BeginDownload(chapter);
    co_await Follow(download, [this, chapter](float progress) { ShowProgressInTurn(chapter, progress); });

    Log::Info(Format("DownloadMgr:: 后台下载{0}状态:{1}", chapter, download->Status()));
    if (download->Status() == PackStatus::Succeeded) {
        Complete(chapter);
        EventCenter::Broadcast(MyEventType::ChapterAssetDownload, chapter);
    } else {
        // The pass goes on to the next pack after a failure. If this chapter is the awaited one,
        // its jump is still set and is served next.
        Log::Error(Format("DownloadMgr::{0}下载失败", chapter));
    }
    DownloadEvent(fUsedTime, EnumName(download->Status()), GetChapterLabel(chapter));
    download->Release();
}

// If another chapter is awaited, this pack must finish first, so it fills the first half of the
// bar, and bM2 tells DownloadJump to fill the second. Progress of 0.5 here shows 25%; 0.5 in the
// jump then shows 75%. With nobody waiting, the bar is left alone.
void DownloadMgr::ShowProgressInTurn(int chapter, float progress) {
    if (iInsertDownload == chapter) {
        Log::Info(Format("DownloadMgr:: 后台插队==下载{0}进度:{1}%", chapter, progress));
        ShowProgress(progress);
    } else if (HasJump()) {
        Log::Info(Format("DownloadMgr:: 后台插队{0}!={1}下载进度:{2}%", iInsertDownload, chapter, progress * 50));
        ShowProgress(progress / 2);
        bM2 = true;
    }
}

Shared<PackOperation> DownloadMgr::BeginDownload(int chapter) {
    currentDownloadChapter = chapter;
    DownloadEvent(0, "Start", GetChapterLabel(chapter));
    // Follow adds frame times to this, and the closing event reports the sum, so it restarts with
    // each download.
    fUsedTime = 0;
    return ThePacks().Download(GetChapterLabel(chapter));
}

// Returns when the download has ended in any way, so callers must still look at its status.
Task DownloadMgr::Follow(Shared<PackOperation> download, Action<float> show) {
    while (IsRunning(download)) {
        currentDownloadChapterProgress = download->PercentComplete();
        show(currentDownloadChapterProgress);
        fUsedTime += Time::Delta();
        co_await NextFrame();
    }
}

void DownloadMgr::Complete(int chapter) {
    SetAssetDownloadState(GetChapterLabel(chapter), true);
    SaveDataManager::FocusSave();
    if (iInsertDownload != chapter) return;
    // The jump is cleared before the callback runs, because the callback may ask for another
    // chapter, and clearing afterwards would wipe that request. The callback is passed as a copy
    // for the same reason: a new request overwrites funComplete while the old one is still
    // running.
    iInsertDownload = kNoJump;
    // A pass that ended here would leave every later level waiting for it.
    Guard("starting the downloaded chapter", Action<>(funComplete));
}

// The queue jump

Task DownloadMgr::ServeJump(int chapter) {
    waitRetry = false;
    const Shared<PackOperation> query = ThePacks().GetDownloadSize(GetChapterLabel(chapter));
    co_await EndOf(query);
    Log::Info(Format("DownloadMgr:: 插队下载章节{0}大小:{1}", chapter, query->Size()));
    if (query->Size() > 0) {
        co_await DownloadJump(chapter);
    } else {
        Complete(chapter);
    }
    // Gives up a frame, so that repeated jumps whose queries end at once cannot keep the pass
    // spinning within one frame.
    co_await NextFrame();
    Log::Info(Format("DownloadMgr:: 插队下载结束:{0}", iInsertDownload));
}

Task DownloadMgr::DownloadJump(int chapter) {
    Log::Info(Format("DownloadMgr:: 插队下载章节:{0}", chapter));
    const Shared<PackOperation> download = BeginDownload(chapter);
    co_await Follow(download, [this, chapter](float progress) {
        Log::Info(Format("DownloadMgr:: 插队下载{0}进度:{1}%", chapter, progress));
        ShowProgress(bM2 ? (progress + 1) / 2 : progress);
    });

    // The status is copied out because the operation is released before the last use of it.
    const PackStatus status = download->Status();
    download->Release();
    Log::Info(Format("DownloadMgr:: 插队下载{0}状态:{1}", chapter, status));
    DownloadEvent(fUsedTime, EnumName(status), GetChapterLabel(chapter));
    if (status == PackStatus::Succeeded) {
        Complete(chapter);
    } else {
        // The jump is left set, so BackDownload serves the same chapter again when this returns.
        co_await OfferRetry();
    }
}

Task DownloadMgr::OfferRetry() {
    Log::Info("无网提示");
    co_await Seconds(kPromptDelay);
    UIManager::OpenUIWindow<NetWorkRetryUIWindow>();
    waitRetry = true;
    // Gives the window time to appear. If it were not found at the first look, the loop would end
    // at once and the retry would start without the player. While it is open, the whole pass
    // waits.
    co_await Seconds(kPromptDelay);
    while (UIManager::GetUI<NetWorkRetryUIWindow>()) {
        co_await Seconds(kPromptPoll);
        Log::Error("DownloadMgr:: 等待重试");
        co_await NextFrame();
    }
}

// The list of packs

Task DownloadMgr::UpdateCatalogs() {
    // Allows one check at a time; the flag is dropped at the end, after the operations are
    // released.
    if (std::exchange(bUpdateCatalogsing, true)) co_return;
    Log::Info("DownloadMgr::热更: 检测资源更新");
    const Shared<PackOperation> check = ThePacks().CheckForCatalogUpdates();
    co_await EndOf(check);

    if (check->Catalogs().empty()) {
        Log::Info("DownloadMgr::热更: 没有资源需要更新");
    } else {
        for (const std::string& name : check->Catalogs()) Log::Info("DownloadMgr::热更: 更新资源列表:" + name);
        const Shared<PackOperation> update = ThePacks().UpdateCatalogs();
        while (IsRunning(update)) {
            Log::Info(Format("DownloadMgr::热更: 资源更新进度:{0}%", update->PercentComplete()));
            co_await NextFrame();
        }
        Log::Info("DownloadMgr::热更: 资源更新完成");
        update->Release();
    }
    check->Release();
    bUpdateCatalogsing = false;
}

}  // namespace game
