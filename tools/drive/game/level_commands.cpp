#include "drive/commands.h"
#include "drive/game/level_change.h"
#include "engine/scene/scenes.h"
#include "foundation/events/event_center.h"
#include "foundation/startup/game_init.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/guide/guide_id.h"
#include "level/loading/level_manager.h"
#include "level/loading/loading.h"
#include "level/loading/loading_manager.h"
#include "services/privacy/privacy_ui_window.h"
#include "ui/windows/ui_manager.h"

namespace game::drive {

namespace {

constexpr float kLoadTimeLimit = 30;

/// Gives the run the full health and revives of a first level, whichever level it starts at.
void PrepareFreshRun(int level) {
    for (const char* guide : {GuideID::StartGame, GuideID::StartGame1, GuideID::StartGame2, GuideID::StartGame3}) {
        GuideID::SetPass(guide, level != LevelManager::kTutorialLevel);
    }
    SaveDataManager::SetBool(resume::kIsWaiting, false);
    LevelPersistenData::ForLevel(1);
}

/// Consents for the player, and lets the start-up end in that level instead of the lobby.
void StartUpInto(int chapter, int level, LevelDifficulty difficulty) {
    EventCenter::AddlistenerOnce(MyEventType::InitComplete, Action<>(&GameInit::Instance(), [=] {
                                     PrepareFreshRun(level);
                                     LevelManager& levels = LevelManager::Instance();
                                     levels.chapter = LevelManager::last_chapter = chapter;
                                     levels.level = level;
                                     levels.difficulty = difficulty;
                                     LoadingManager::Instance().isLevel = true;
                                 }));
    SaveDataManager::SetBool(PrivacyManager::kConsentKey, true);
    if (UIManager::GetUI<PrivacyUIWindow>()) Scenes::FindComponent<Loading>()->OnAfterPrivacy();
}

void LeaveFor(int chapter, int level, LevelDifficulty difficulty) {
    UIManager::CloseAllUI();
    GameChapterManager::Instance().Clear();
    PrepareFreshRun(level);
    LevelManager::Instance().StartLevel(chapter, level, difficulty, true);
}

Json Start(Session& session, const Words& words) {
    const int chapter = words.Int(0);
    const int level = words.Int(1);
    const auto difficulty = static_cast<LevelDifficulty>(words.Int(2));
    if (difficulty < LevelDifficulty::Normal || difficulty > LevelDifficulty::FashionShow) {
        throw Error("D must be from 0 to 3");
    }
    if (!Assets::Exists(LevelInfo::AddressOf(chapter, level, difficulty))) throw Error("there is no such level");

    const auto booted = [] { return SaveDataManager::IsLoaded(); };
    if (!session.RunUntil(booted, kLoadTimeLimit)) throw Error("the game did not start");
    const bool isStartingUp = LoadingManager::Instance().isStartApp;
    if (!isStartingUp) AwaitSteadyRun(session);
    const Ref<GameManager> before = GameManager::Instance();
    if (isStartingUp) {
        StartUpInto(chapter, level, difficulty);
    } else {
        LeaveFor(chapter, level, difficulty);
    }
    const auto entered = [before] { return !before && GameManager::Instance(); };
    if (!session.RunUntil(entered, kLoadTimeLimit)) throw Error("the level did not load");
    session.RunFrames();
    return nullptr;
}

/// A level is being played, or loaded, from its start to the end of its run.
bool IsInLevel() {
    const Ref<LevelManager> levels = LevelManager::Existing();
    const Ref<LoadingManager> router = LoadingManager::Existing();
    // The loading scene turns `curScene` only once it runs, a frame or two after a start has asked for the level.
    return levels && !levels->HasRunEnded() && router &&
           (router->curScene == SceneType::GameScene || router->sceneType == SceneType::GameScene);
}

/// Outside a level both are 0, as the level manager has them once a run has ended.
void ReportLevel(Json& answer) {
    if (!SaveDataManager::IsLoaded()) return;
    const bool isInLevel = IsInLevel();
    answer["chapter"] = isInLevel ? LevelManager::Instance().chapter : 0;
    answer["level"] = isInLevel ? LevelManager::Instance().level : 0;
}

AT_STARTUP(AddCommand("start C L D", Start));
AT_STARTUP(AddToState(ReportLevel));

}  // namespace

}  // namespace game::drive
