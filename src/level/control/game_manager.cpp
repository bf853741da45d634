/*
 * Sets up a level's scene and keeps its play state. Awake publishes the instance and, if there is
 * a canvas, reads the level's settings, subscribes to the event bus and starts either the dungeon
 * mode or a normal level: hero, map, task, music and snapshot, in that order. From then on events
 * drive it: pauses, cutscenes, health changes, a win or a loss. The playing and pausing flags
 * together decide whether the clock runs and the joystick shows. The canvas and the hero outlive
 * the scene and are taken over by the next level's manager.
 */
#include "level/control/game_manager.h"

#include "actors/camera/camera_entity.h"
#include "actors/cars/hero_car_form.h"
#include "actors/hero/player_entity.h"
#include "actors/hero/role_condroller.h"
#include "combat/buffs/buff_info.h"
#include "combat/entity/base_info.h"
#include "engine/render/camera.h"
#include "engine/render/rain_effect.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/joystick.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/data/level_data_manager.h"
#include "level/dungeon/global_data.h"
#include "level/loading/level_manager.h"
#include "level/tasks/detection_find_task.h"
#include "level/tasks/task_info.h"
#include "level/tasks/task_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "progression/previews/model_show_manager.h"
#include "ui/tools/resolution.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr float kMessageLifetime = 1;
constexpr float kQualityCheckDelay = 0.1f;

LevelDataManager& Data() { return LevelDataManager::Instance(); }

}  // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::Describe(Fields& fields) {
    fields("joystick", joystick);
    fields("canvas", canvas);
}

void GameManager::Awake() {
    // Set before the canvas check, so that a bare object can be reached through Instance() too.
    instance = this;
    EventCenter::Addlistener(MyEventType::GamePause, this, &GameManager::PausingThis);
    if (canvas) SetUpScene();
}

void GameManager::SetUpScene() {
    cameraEntity = Camera::Main()->Object()->GetComponent<CameraEntity>();
    roleCondroller = Object()->GetComponent<RoleCondroller>();
    detectionFindTask = Object()->GetComponent<DetectionFindTask>();
    AdoptCanvas();
    if (LevelManager::Instance().level == LevelManager::kTutorialLevel) joystick->SetAlwaysVisible(true);
    GameSettingsMangaer::Instance().isMayPause = true;
    GameSettingsMangaer::Instance().SetPause(false);
    levelMapFramework = Scenes::Find("GameMap")->Child(0);
    // Needed before GameStart, because LoadPlayer reads it to put the hero in or out of the car.
    gameMode = Data().levelConfig->levelInfo->gameMode;

    // The bus forgets these when the scene goes.
    EventCenter::Addlistener(MyEventType::GameOver, this, &GameManager::GameOver);
    EventCenter::Addlistener(MyEventType::GameWin, this, &GameManager::GameWin);
    EventCenter::Addlistener(MyEventType::PlayerResurgence, this, &GameManager::PlayerResurgence);
    EventCenter::Addlistener(MyEventType::ChangeGameMode, this, &GameManager::ChangeGameMode);
    EventCenter::Addlistener(MyEventType::PlayCutscene, this, &GameManager::PlayCutsceneHide);

    if (GlobalData::Instance().isFuben) {
        StartFuben();
    } else {
        GameStart();
    }

    // The generic lambda drops whatever arguments the event passes, since TaskListener takes none.
    TaskManager::Instance().finishEvent += {this, [this](auto&&...) { TaskListener(); }};
    UIManager::CloseUIWindow("UniversalWindow");
    EventCenter::Addlistener(MyEventType::PlayerGetBuff, this, &GameManager::AddShowBuff);
    EventCenter::Addlistener(MyEventType::GameExit, this, &GameManager::GameExit);
}

// The first level's canvas is detached from its parent and kept; a later scene's own canvas is
// thrown away in its favour.
void GameManager::AdoptCanvas() {
    if (GameUICanvas) {
        // The camera belongs to the new scene, so the kept canvas has to be pointed at it.
        GameUICanvas->GetComponent<Canvas>()->SetCamera(Camera::Main());
        // The exchange puts the kept canvas in the field and hands back this scene's own, which is
        // the one destroyed.
        std::exchange(canvas, GameUICanvas)->Destroy();
    } else {
        GameUICanvas = canvas;
        canvas->SetParent(nullptr);
        canvas->KeepAcrossScenes();
    }
    // OnDestroy switched a kept canvas off when the last level's scene went.
    canvas->SetActive(true);
}

// SaveGame comes last because the snapshot needs the hero from LoadPlayer and the task progress
// that GetLevelTaskAndUI has just moved on.
void GameManager::GameStart() {
    SetIsGame(true);
    MyTimeManager::AddTimeTask(kMessageLifetime, {this, [] { UIManager::CloseUIWindow("MessageWindow"); }});
    gameAttackMode = GameAttackMode::MeleeAttack;
    LoadPlayer(GameChapterManager::Instance().playerEntity);
    LoadLevelMap();
    GetLevelTaskAndUI();
    // Set before the broadcast, which does not carry the id itself.
    bgmID = Data().levelConfig->levelInfo->bgmID;
    EventCenter::Broadcast(MyEventType::PlayBgMusic);
    SaveGame(LevelManager::Instance().level);
}

// Takes over the hero of the level before, or creates one and leaves it with GameChapterManager
// for the levels after.
void GameManager::LoadPlayer(Ref<PlayerEntity> keptHero) {
    if (keptHero) {
        playerEntity = keptHero;
    } else {
        playerEntity = Instantiate(Data().levelEphemeral->playerObject)->GetComponent<PlayerEntity>();
        GameChapterManager::Instance().playerEntity = playerEntity;
    }
    playerEntity->GetComponent<HeroCarForm>()->SetDriving(gameMode == GameMode::CarMode);
    if (keptHero) playerEntity->Init();  // A new one does that in its first frame.

    const LevelConfig& row = *Data().levelConfig->levelConfigTable;
    cameraTran = playerEntity->Object();
    cameraTran->SetPosition(row.PlayerPos);
    cameraTran->SetEulerAngles(row.PlayerRot);
    EventCenter::Addlistener(MyEventType::PlayerHp, this, &GameManager::PlayerHpChange);
    // GoToNextLevel switched a kept hero off. The health listener is in place by now, so changes
    // reported during activation reach the run record.
    cameraTran->SetActive(true);
}

void GameManager::LoadLevelMap() {
    levelMapChunk = Instantiate(Data().levelEphemeral->levelMapChunk, levelMapFramework->At("MapChunks"));
    levelMapChunk->SetLocalPosition({});
}

// Moves the stored progress on to the next task and asks for it by name: 3 gives "Task3". At 0 or
// below there is no task, and the progress window stays closed too.
void GameManager::GetLevelTaskAndUI() {
    const LevelManager& levels = LevelManager::Instance();
    Log::Info(Format("进入章节：{0}  关卡：{1}", levels.chapter, levels.level));
    const int progress = Data().GetNextTaskIndex(Data().levelEphemeral->taskProgress);
    Data().levelEphemeral->taskProgress = progress;
    if (progress <= 0) return;
    TaskManager::Instance().GetTask(Format("Task{0}", progress));
    if (levels.level > LevelManager::kTutorialLevel) UIManager::OpenUIWindow("GameProgressUIWindow");
}

void GameManager::Start() {
    // SetUpScene fills this; without a canvas it stays empty and the rest is skipped.
    if (!levelMapFramework) return;
    CoroutineManager::WaitForSeconds(kQualityCheckDelay, {this, &GameManager::Performance});
    if (ModelShowManager::instance) ModelShowManager::instance->HideAll();
    CheckFashionTryOn();
}

// Acts at the lowest quality only; at the others the rain and the lights stay as they are.
void GameManager::Performance() {
    if (Resolution::GetQuality() != Resolution::EMQuality::low) return;
    Log::Info("GameManager::Performance(): 最低画质, 减少场景渲染");
    for (const Ref<RainEffect>& rain : Scenes::FindComponents<RainEffect>()) rain->SetEnabled(false);
    if (const Ref<SceneObject> lights = Scenes::Find("deng")) lights->SetActive(false);
}

void GameManager::Update() {
    // A pause during play, such as the buff choice, does not stop the clock; only one after the end does.
    if (playing || !isThisPausing) gameTimeInfo->UpdateTime(Time::Delta());
}

// The canvas outlives the scene, so it is hidden and not destroyed. Another manager may have made
// itself the instance by now, and that entry must not be cleared.
void GameManager::OnDestroy() {
    if (GameUICanvas) GameUICanvas->SetActive(false);
    if (instance == Ref<GameManager>(this)) instance = nullptr;
}

void GameManager::SetIsGame(bool value) {
    playing = value;
    if (joystick) joystick->SetVisible(value);
}

// Once the level has ended the joystick is left alone, so the end of a pause does not bring it
// back.
void GameManager::PausingThis(bool isPausing) {
    isThisPausing = isPausing;
    if (playing && joystick) joystick->SetVisible(!isPausing);
}

void GameManager::PauseGame() {
    if (!GameSettingsMangaer::Instance().isMayPause) return;
    EventCenter::Broadcast(MyEventType::GamePausePlayerDo);
    UIManager::OpenUIWindow("PauseUIWindow");
}

void GameManager::HideInteractionUI() {
    // Ended by hand before the joystick goes, so that a drag in progress does not carry on under
    // the dialogue.
    playerEntity->OnDragEnd();
    joystick->SetActivated(false);
    playerEntity->isMove = false;
}

void GameManager::ShowInteractionUI() {
    joystick->SetActivated(true);
    playerEntity->isMove = true;
}

void GameManager::ChangeGameMode(GameMode mode, Ref<BaseEntity>) { Log::Info(Format("切换到{0}模式", mode)); }

// Objects that no longer exist are skipped. After the cutscene the joystick returns only if the
// level is still being played.
void GameManager::PlayCutsceneHide(Shared<TaskConditionInfo>, bool isPlaying) {
    for (const Ref<SceneObject>& object : playCutsceneHide) {
        if (object) object->SetActive(!isPlaying);
    }
    if (gameMode == GameMode::RoleMode) playerEntity->HideObject(!isPlaying);
    joystick->SetVisible(playing && !isPlaying);
}

// Keeps the run record in step with the hero, since the snapshot stores the record and not the
// hero's own health.
void GameManager::PlayerHpChange() {
    LevelPlayerInfo& record = *Data().levelPersisten->playerInfo;
    record.SetHP(playerEntity->baseInfo->Hp());
    record.SetMaxHP(playerEntity->baseInfo->MaxHp());
}

}  // namespace game
