/*
 * Starts the game in two steps, then handles the player leaving and returning. `PreBuild` loads
 * the save record and the texts; `Build` loads the tables, raises `isLoadConfigComplete` and ends
 * in a chain of callbacks that broadcasts `InitComplete`. A leave writes the time into the record
 * and saves it. A return starts a task that waits for the tables, measures the absence from that
 * time and may queue the offline window. `isEixt` and `isEnter` make overlapping notifications of
 * one leave or return count once.
 */
#include "foundation/startup/game_init.h"

#include <limits>

#include "combat/buffs/buff_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "foundation/tables/game_config_assets.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/update/update_manager.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/fashion/fashion_manager.h"
#include "progression/offline/off_line_config.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"
#include "services/remote/remote_conf_mgr.h"
#include "services/sdk/sdk_manager.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/lists/ui_manager_old.h"
#include "ui/tools/resolution.h"
#include "ui/windows/popup_ui_queue.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr const char* kLeaveTimeKey = "EixtGameTime";
constexpr const char* kPreloadLabel = "PreloadUIAsset";
constexpr const char* kOfflineCheck = "AfterGameConfigLoaded";
constexpr float kOfflinePollInterval = 0.1f;

// Runs before `isLoadConfigComplete` is raised: if a step throws during the first start, the flag
// stays false and the offline check keeps waiting.
void LoadConfiguration() {
    GameConfigAssets::Load();
    ContentManager::Instance().LoadBaseConfig();
    Account().LoadLevleData();
    SDKManager::InitAfterGameConfigLoaded();
    UnlockManager::Instance().Init();
}

void BuildManagers() {
    EquipManager::Instance().Build();
    AudioManager::Instance().Build();
    RedPointManager::Instance().Build();
    BuffManager::LoadBuffInfo();
    UIEffectManager::Instance().Init();
}

/// What would make a frame stutter if it were first loaded in the middle of play.
void PreloadInterface() {
    Log::Info("[Init] UIManager - Init");
    for (const char* window : {"GameOverWindow", "BuffUIWindow"}) UIManager::CreateUIWindow(window);
    ResMgr::LoadAssetLabel<Sprite>(kPreloadLabel);
}

// Called from the innermost callback of `Build`, so it may run after `Build` itself has returned.
void Complete(const Action<>& callBack) {
    GameSettingsMangaer::Instance().Build();
    FashionManager::Instance().Build();
    EventCenter::Broadcast(MyEventType::InitComplete);
    callBack();
}

}  // namespace

// The two steps

void GameInit::PreBuild() {
    Log::Info("[Init] PreBuild");
    Resolution::ApplyFrameRate();
    // Without this a scene load would destroy the object, and its replacement would start with
    // both flags and `fPlayTime` at their defaults.
    Object()->KeepAcrossScenes();
    SaveDataManager::Load();
    SDKManager::Init();
    LanguageManager::Instance().LoadLanguageData();
    UpdateManager::Instance().Build();
    Log::Info("[Init] PreBuild - Complete");
}

void GameInit::Build(Action<> callBack) {
    Log::Info("[Init] Build");
    LoadConfiguration();
    // Raised ahead of the broadcast, so a listener that asks `IsLoadConfigComplete` gets true.
    isLoadConfigComplete = true;
    EventCenter::Broadcast(MyEventType::AfterGameConfigLoaded);
    BuildManagers();
    PreloadInterface();
    // Both lambdas hold `callBack` by value, which keeps it valid however late the managers call
    // back.
    UIManagerOld::Instance().Init(
        [callBack] { GuideManager::Instance().LoadMaskController([callBack] { Complete(callBack); }); });
    RemoteConfMgr::Instance().Init();
}

// Leaving and returning

void GameInit::OnEnable() { OnReturn("OnEnable"); }

void GameInit::OnDisable() { OnLeave("OnDisable"); }

void GameInit::OnApplicationPause(bool paused) {
    if (paused) {
        OnLeave("OnApplicationPause");
    } else {
        OnReturn("OnApplicationPause");
    }
}

void GameInit::OnApplicationQuit() { ResMgr::Unload(); }

void GameInit::Update() {
    if (fPlayTime < std::numeric_limits<float>::max()) fPlayTime += Time::Delta();
}

// A pause followed by a disable logs twice but saves once: the first call swaps false for true in
// `isEixt` and goes on, the second finds true and stops.
void GameInit::OnLeave(const char* handler) {
    isEnter = false;
    Log::Info(Format("GameInit::{0}::==========离开游戏===========", handler));
    if (!std::exchange(isEixt, true)) EixtGame();
}

// `fPlayTime` restarts at every notification, even a repeated one, while `EnterGame` runs only for
// the first since the last leave.
void GameInit::OnReturn(const char* handler) {
    fPlayTime = 0;
    isEixt = false;
    Log::Info(Format("GameInit::{0}::==========进入游戏===========", handler));
    if (!std::exchange(isEnter, true)) EnterGame();
}

void GameInit::EixtGame() {
    // A record that could not be read must stay on the device as it is.
    if (!SaveDataManager::IsLoaded()) return;
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    SaveDataManager::SetLong(kLeaveTimeKey, now);
    Log::Info(Format("GameInit::离开游戏时间====={0}", now));
    EventCenter::Broadcast(MyEventType::ApplicationPaused, fPlayTime);
    // Comes last, so that the save takes in the leave time and whatever listeners write to the
    // record during the broadcast.
    SaveDataManager::FocusSave();
}

void GameInit::EnterGame() {
    // A check still polling from an earlier return is stopped first, or two of them would wait for
    // the same leave time.
    StopTasks(kOfflineCheck);
    StartTask(AfterGameConfigLoaded(), kOfflineCheck);
    EventCenter::Broadcast(MyEventType::ApplicationContinue);
}

Task GameInit::AfterGameConfigLoaded() {
    while (!isLoadConfigComplete || TimeStampTimerManager::Instance().bOnlineChecking) {
        co_await Seconds(kOfflinePollInterval);
    }
    // Read after the wait, so the time spent loading counts as part of the absence.
    const std::int64_t now = TimeStampTimerManager::GetTimeStamp();
    Log::Info(Format("GameInit::进入游戏时间====={0}", now));
    const std::int64_t leftAt = SaveDataManager::GetLong(kLeaveTimeKey);
    // Zero means that no leave is pending; it is also what the task writes once it has used a
    // leave time.
    if (leftAt == 0) co_return;
    // The return uses up the leave: a start after a crash must not reward the same absence again. The record is not
    // saved here, so that the cleared time reaches the device together with what the player then claims.
    SaveDataManager::SetLong(kLeaveTimeKey, 0);

    // Left at 1000 and back at 4600 gives 3600 seconds. A clock that was set back gives a negative
    // number, which falls below any positive threshold.
    const std::int64_t offline = now - leftAt;
    Log::Info(Format("GameInit::离线时间====={0}秒", offline));
    // An absence of exactly `popupTime` is enough. The leave time is already cleared here, so a
    // shorter absence is dropped, not added to the next one.
    if (offline < ContentHelp::FindDicOffLineConfig(OffLineConfig::kRow)->popupTime) co_return;
    if (GuideID::IsUnPass(GuideID::EquipLevelUp)) co_return;
    PopupUIQueue::Instance().AddQueue("OffLineUIWindow", Args{offline});
}

}  // namespace game
