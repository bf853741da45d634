#pragma once

#include "foundation/events/event_center.h"
#include "foundation/singletons/pause_able.h"
#include "foundation/types/fashion_types.h"
#include "foundation/types/level_types.h"
#include "level/control/game_time_info.h"
#include "level/control/resume_keys.h"

namespace engine {
class Joystick;
}

namespace game {

class BaseBossEntity;
class BaseEntity;
class BuffInfo;
class CameraEntity;
class DetectionFindTask;
class DropInfo;
class LevelProp;
class MapRunwayLoad;
class PedestrianEntity;
class PlayerEntity;
class PropPickup;
class RobPedestrianEntity;
class RoleCondroller;
class TaskConditionInfo;
class TaskEventArgs;
class TaskHideCondition;

/// Runs a level: sets up hero, map, tasks and HUD, keeps the clock and the lists that actors and tasks share, and turns
/// a win or a loss into the next level, a revive or the settlement. There is one only while a level's scene is active.
/// Added to a bare object, without a canvas, it sets nothing up and only keeps the lists, the clock and the pause.
class GameManager : public Component, public IPauseAble {
public:
    static constexpr const char* strResumeGameData2 = resume::kChapter;
    static constexpr const char* strResumeGameData3 = resume::kLevel;
    static constexpr const char* strResumeGameData4 = resume::kRunRecord;
    static constexpr const char* strResumeGameData5 = resume::kLevelState;
    static constexpr const char* strResumeGameData6 = resume::kIsWaiting;
    static constexpr const char* strResumeGameData7 = resume::kLoot;
    static constexpr const char* strResumeGameData8 = resume::kBuffs;
    static constexpr const char* strResumeGameData9 = resume::kMoneyBonus;
    static constexpr const char* strResumeGameData10 = resume::kDifficulty;
    static constexpr const char* strResumeGameData11 = resume::kScene;

    static Ref<GameManager> Instance() { return instance; }
    static bool IsGameing() { return instance && instance->playing; }

    void Describe(Fields& fields) override;

    /// True from the start and after a revive, until the level is won or lost.
    bool isGame() const { return playing; }
    /// Also shows or hides the joystick.
    void SetIsGame(bool value);

    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override;
    /// Opens the pause window, if pausing is allowed.
    void PauseGame();

    /// Takes the joystick away from the player, for a dialogue or a cutscene.
    void HideInteractionUI();
    void ShowInteractionUI();
    void ClearShowBuff() { m_tempList.clear(); }

    /// Stores what it takes to continue the run at that level after an interruption.
    void SaveGame(int level);
    /// Books the level as passed, and adds its gold and experience to the loot.
    void SetNextLevelData();

    // The trial fashion
    void EquipFashionTryOn(EMFashion fashion);
    void UnequipFashionTryOn();

    // Drops
    void SetPropInfo(Ref<PropPickup> propPickup);
    void PropFlyToPlayer();
    void SendDropProp(const Shared<DropInfo>& drop);

    // The dungeon mode
    void StartFuben();
    void LoadFubenEnemy();

    /// The first level's canvas, which serves the whole run.
    static inline Ref<SceneObject> GameUICanvas;
    static inline EMFashion tryOn = EMFashion::none;  ///< The trial fashion that was offered.
    RESETS_STATIC_MEMBERS("GameManager", [] { tryOn = EMFashion::none; });

    GameMode gameMode = GameMode::RoleMode;
    Ref<RobPedestrianEntity> robPedstrian;
    Ref<Joystick> joystick;
    Ref<SceneObject> cameraTran;  ///< What the camera follows.
    Ref<SceneObject> canvas;      ///< For bars and labels; its unit is a pixel.
    Ref<PlayerEntity> playerEntity;
    Ref<CameraEntity> cameraEntity;
    Ref<SceneObject> levelMapFramework;
    Ref<SceneObject> levelMapChunk;
    Ref<MapRunwayLoad> mapRunwayLoad;
    Ref<DetectionFindTask> detectionFindTask;
    std::vector<Ref<SceneObject>> playCutsceneHide;
    std::vector<Vec3> allCreatePedestrianPos;
    std::vector<Ref<BaseBossEntity>> allBossList;  ///< The enemies that are alive and awake.
    std::vector<Ref<PedestrianEntity>> allPedestrianList;
    std::vector<Shared<LevelProp>> levelFindTarget;
    std::vector<Ref<PropPickup>> dropInfos;    ///< The pickups that wait to fly to the hero.
    std::vector<Shared<BuffInfo>> m_tempList;  ///< The buffs gained since their tips were last shown.
    Shared<LevelProp> findTarget;
    GameAttackMode gameAttackMode = GameAttackMode::RemoteAttack;
    /// The placed objects that go when a task starts, by its id.
    OrderedMap<std::string, std::vector<Shared<TaskHideCondition>>> taskDic;
    Shared<GameTimeInfo> gameTimeInfo = MakeShared<GameTimeInfo>(1);
    Ref<RoleCondroller> roleCondroller;
    int OnCreatingBossCount = 0;  ///< Enemies that have been asked for and are not there yet.
    bool bCompleteLevelAllTask = false;
    int bgmID = 0;
    bool isExit = false;  ///< The player has given up.

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void SetUpScene();
    void AdoptCanvas();
    void GameStart();
    void LoadPlayer(Ref<PlayerEntity> keptHero);
    void LoadLevelMap();
    void GetLevelTaskAndUI();
    void Performance();

    void GameWin();
    void CompleteChapter();
    void GoToNextLevel();
    void GameOver();
    void PlayerResurgence();

    void ChangeGameMode(GameMode mode, Ref<BaseEntity> entity);
    void PlayCutsceneHide(Shared<TaskConditionInfo> condition, bool isPlaying);
    void PlayerHpChange();
    void AddShowBuff(Shared<BuffInfo> buffInfo) { m_tempList.push_back(std::move(buffInfo)); }
    void GameExit() { isExit = true; }
    void TaskListener() { findTarget = nullptr; }

    void WriteSnapshot(int level);
    void CheckFashionTryOn();
    void RandomFashionTryOn();

    static inline Ref<GameManager> instance;
    bool playing = false;
    bool isThisPausing = false;
};

}  // namespace game
