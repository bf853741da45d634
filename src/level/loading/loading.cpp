/*
 * Runs in the loading scene and decides what comes after it. The first pass prepares assets,
 * network time, consent and the game's managers, each stage going on from the last; later passes
 * skip to StartEnterGame. That chooses the level or the main scene, and both paths meet in
 * LoadScene, which loads by address and activates at the end. The choice travels through
 * LoadingManager and LevelManager, so these must be set before the stage that reads them.
 */
#include "level/loading/loading.h"

#include "engine/platform/startup.h"
#include "engine/scene/scenes.h"
#include "foundation/assets/res_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/util/tools.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/resume_keys.h"
#include "level/data/level_data_manager.h"
#include "level/guide/guide_id.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading_manager.h"
#include "level/loading/loading_ui.h"
#include "level/tasks/task_manager.h"
#include "playerdata/save/save_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/lobby/keep_fight_tip_window.h"
#include "services/analytics/track_data_manager.h"
#include "services/console/debug_player_log.h"
#include "services/downloads/download_mgr.h"
#include "services/privacy/privacy_ui_window.h"
#include "shop/host/android_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kFirstChapter = 1;  ///< The one that needs no download.
constexpr int kLastChapter = 10;

/// The game cannot be played if a step of the start-up fails, so that ends the program.
bool RunStartupStep(const Action<>& step) {
    // On false the caller must stop, as later stages build on this step. Only what is thrown
    // during the step itself is caught, not what a callback does later.
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        StopStartup(error.what());
        return false;
    }
}

// Fills in the level directly instead of through StartLevel, since the loading scene is already
// running.
void RouteToTutorial() {
    LoadingManager::Instance().isLevel = true;
    LevelManager& levels = LevelManager::Instance();
    levels.chapter = kFirstChapter;
    levels.level = LevelManager::kTutorialLevel;
    levels.difficulty = LevelDifficulty::Normal;
    TrackDataManager::SetFirstEnterGameEvent();
}

}  // namespace

REGISTER_COMPONENT(Loading);

void Loading::Describe(Fields& fields) {
    fields("EditorCLD", EditorCLD);
    fields("loadingUI", loadingUI);
}

void Loading::Awake() {
    // One answer governs both the debug tools and the log, and Start relies on it being set
    // already.
    DebugPlayerLog::Able = AndroidManager::AABBCC1();
    Log::SetEnabled(DebugPlayerLog::Able);
}

void Loading::Start() {
    if (DebugPlayerLog::Able) DebugPlayerLog::Instance().Build();
    Tools::GetScreenHeight();
    if (LoadingManager::Instance().isStartApp) {
        StartApp();
    } else if (TimeStampTimerManager::Instance().INetworkState()) {
        StartEnterGame();
    } else {
        Log::Info("Loading:: 网络检测3");
        TimeStampTimerManager::Instance().GetNetWorkTime({this, [this] {
                                                              Log::Info("Loading:: 网络检测4");
                                                              StartEnterGame();
                                                          }});
    }
}

// The first pass

void Loading::StartApp() {
    // One flag for each number from 0 to 10; AnnounceLevel clears a chapter's flag when it first
    // preloads its effects.
    for (int chapter = 0; chapter <= kLastChapter; ++chapter) dicNeedPreload[chapter] = true;
    const bool ready = RunStartupStep([] {
        ResMgr::LoadHotupdate();
        GameInit::Instance().PreBuild();
    });
    if (!ready) return;
    TimeStampTimerManager::Instance().Build();
    Log::Info("Loading:: 网络检测1");
    TimeStampTimerManager::Instance().GetNetWorkTime({this, &Loading::OnAfterNetWork});
}

void Loading::OnAfterNetWork() {
    Log::Info("Loading:: 网络检测2");
    // Without stored consent the start-up halts at the window, and goes on when OnAfterPrivacy is
    // called.
    if (SaveDataManager::GetBool(PrivacyManager::kConsentKey)) {
        OnAfterPrivacy();
    } else {
        UIManager::OpenUIWindow<PrivacyUIWindow>();
    }
}

void Loading::OnAfterPrivacy() {
    const Action<> onBuilt(this, [this] {
        // Cleared only when the build reports back, so that the next loading scene skips the first
        // pass. The entry has a guard of its own, because this callback may run outside the
        // start-up step.
        LoadingManager::Instance().isStartApp = false;
        Guard("Loading", [this] { StartEnterGame(); });
    });
    RunStartupStep([&onBuilt] { GameInit::Instance().Build(onBuilt); });
}

// Choosing where to go

void Loading::StartEnterGame() {
    // Any other time scale set earlier ends here, before the next scene.
    GameSettingsMangaer::Instance().SetGameTimeScale(1);
    // Until the tutorial is passed, this overrides the destination, even when the main scene was
    // asked for.
    if (GuideID::IsUnPass(GuideID::StartGame)) RouteToTutorial();
    if (LoadingManager::Instance().isLevel) {
        StartEnterLevel();
    } else {
        StartEnterMain();
    }
}

void Loading::StartEnterLevel() {
    // LoadSceneAsync reads this later to decide whether to announce a level.
    LoadingManager::Instance().curScene = SceneType::GameScene;
    LevelManager& levels = LevelManager::Instance();
    if (DebugPlayerLog::Able && DebugPlayerLog::Instance().SetNextLevel() != DebugPlayerLog::kNoForcedLevel) {
        levels.level = DebugPlayerLog::Instance().SetNextLevel();
    }
    TrackDataManager::CurChapter = levels.chapter;
    TrackDataManager::CurLevel = levels.level;
    TrackDataManager::CurDifficulty = levels.difficulty;
    // Chapter 1 and below load directly; from chapter 2 on, LoadLevel waits for the download to
    // call back.
    if (levels.chapter <= kFirstChapter) {
        LoadLevel();
    } else {
        DownloadMgr::Instance().StartDownLoadAssets(levels.chapter, {this, &Loading::LoadLevel}, true);
    }
}

void Loading::LoadLevel() {
    LevelManager& levels = LevelManager::Instance();
    // Both flags are needed to take up the stored run; otherwise the chosen chapter and level
    // stand.
    if (SaveDataManager::GetBool(resume::kIsWaiting) && KeepFightTipWindow::bIsKeep) {
        levels.chapter = SaveDataManager::GetInt(resume::kChapter);
        levels.level = SaveDataManager::GetInt(resume::kLevel);
        LevelManager::last_chapter = levels.chapter;  // The run may end without another `StartLevel`.
    }
    // Read after the stored run has been put in, so that tasks and background match the level that
    // is really loaded.
    const int chapter = levels.chapter;
    UIManager::CloseUIWindow("MessageWindow", true);
    // The order matters: chapter and level data are loaded once the tasks have arrived, and the
    // scene follows when the level data calls back.
    TaskManager::Instance().GetLevelTask(chapter, levels.level,
                                         {this, [this] {
                                              GameChapterManager::Instance().LoadData();
                                              LevelDataManager::Instance().LoadData({this, &Loading::LoadScene});
                                          }});
    loadingUI->ShowIcon(false);
    loadingUI->SetBgSprite(chapter);
}

void Loading::StartEnterMain() {
    loadingUI->ShowIcon(true);
    LoadingManager& router = LoadingManager::Instance();
    // LoadScene takes its address from here, so it has to be filled in before the call.
    router.GameLevelScene = LoadingManager::SceneTypeToPath(router.sceneType);
    router.curScene = SceneType::MainScene;
    LoadScene();
}

// Loading the scene

void Loading::LoadScene() {
    strCurSceneName = LoadingManager::Instance().GameLevelScene;
    Log::Info("场景名字：" + strCurSceneName);
    StartTask(LoadSceneAsync(strCurSceneName));
}

// Takes the address by value, because the task outlives the call that starts it.
Task Loading::LoadSceneAsync(std::string address) {
    Log::Info("开始加载场景：" + address);
    const Shared<SceneLoad> load = Scenes::Prepare(address);
    while (!load->IsLoaded()) co_await NextFrame();

    // If another scene has been asked for during the wait, the addresses differ, and neither the
    // windows are closed nor the level announced.
    if (LoadingManager::Instance().GameLevelScene == address) {
        UIManager::CloseAllUI(false);
        if (LoadingManager::Instance().curScene == SceneType::GameScene) AnnounceLevel();
    }
    // Unused assets are released when the address changes: going from the main scene to a level
    // releases them, while replaying the same level scene keeps them.
    if (std::exchange(strBeforSceneName, address) != address) Assets::ReleaseUnused();
    DownloadMgr::Instance().StartBackDwonload();
    // After a failed load nothing is activated, and the present scene stays.
    if (load->Succeeded()) load->Activate();
}

// Called before the new scene is activated, so listeners have to be in place by then to hear these
// events.
void Loading::AnnounceLevel() {
    const int chapter = LevelManager::Instance().chapter;
    const int level = LevelManager::Instance().level;
    // Preloads only fill the cache, so the level does not wait for them.
    if (std::exchange(bLoadConfigAsset, false)) ResMgr::LoadAssetLabelSync("Config");
    // The flag is cleared before the load starts, so each chapter asks once: the first entry to
    // chapter 3 loads "FXC3", later ones skip it, even after a failure.
    if (std::exchange(dicNeedPreload[chapter], false)) {
        // The label arrives after this pass has ended, so its failure is told to a callback of its own.
        ResMgr::LoadAssetLabelSync(Format("FXC{0}", chapter), {},
                                   [](const std::string& message) { Log::Error("标签加载失败:" + message); });
    }
    if (!LoadingManager::Instance().isLevel) return;
    // Level 1 sends LevelStart and then EnterLevel; other levels, the tutorial's 0 among them,
    // send EnterLevel alone.
    if (level == 1) EventCenter::Broadcast(MyEventType::LevelStart);
    EventCenter::Broadcast(MyEventType::EnterLevel, chapter, level);
}

}  // namespace game
