/*
 * Turns level events into what the camera does. Start builds the machine whose states move the
 * camera, and subscribes the handlers. Hits go to the ShakeCamera on the same object, while a
 * death or the win of a chapter's last level goes through LockOn into the close-up, which
 * broadcasts the result when its move is done. The states read camearaTrf and isLock from here, so
 * both must be right before a change of state.
 */
#include "actors/camera/camera_entity.h"

#include "actors/camera/camera_states.h"
#include "actors/camera/shake_camera.h"
#include "actors/enemies/base_boss_entity.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/player_entity.h"
#include "engine/render/camera.h"
#include "engine/widgets/joystick.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/update/tick_smoothing.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"
#include "level/data/level_config.h"
#include "level/loading/level_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/settings/game_settings_mangaer.h"

namespace game {

REGISTER_COMPONENT(CameraEntity);

namespace {

constexpr float kShakeLevel = 2;
// Up to six jitters fit into a critical hit's shake (0.4 s at 15 a second), and up to two into a
// plain hit's (0.3 s at 8).
constexpr float kCriticalShakeTime = 0.4f;
constexpr float kCriticalShakeFps = 15;
constexpr float kHitShakeTime = 0.3f;
constexpr float kHitShakeFps = 8;

bool IsLastLevelOfChapter() {
    const LevelManager& levels = LevelManager::Instance();
    // Chapters count from 1, so chapter 1 is element 0, and at() throws for a chapter that has no
    // entry.
    return levels.level >= Account().chapterDatas().at(levels.chapter - 1).chapterData.maxLevel;
}

void AnnounceWin() { EventCenter::Broadcast(MyEventType::GameWin); }

}  // namespace

void CameraEntity::Describe(Fields& fields) {
    fields("player", player);
    fields("onAttackScale", onAttackScale);
}

void CameraEntity::Start() {
    TickSmoothing::Follow(Object());  // It follows the hero on logic steps.
    shakeCamera = GetComponent<ShakeCamera>();
    // A player that is already set wins over the game manager's. One of the two must exist, as the
    // offset below is measured from it.
    if (!player) player = GameManager::Instance()->playerEntity;
    const Vec3 offset = player->Object()->Position() - Object()->Position();
    Log::Info(Format("摄像机到玩家偏移({0}, {1}, {2})", offset.x, offset.y, offset.z));

    fsmManager = MakeShared<FsmManager>();
    fsmManager->Region<MainCameraDefaultState>(StateType::CameraDefaultState, Object());
    fsmManager->Region<MainCameraMoveState>(StateType::cameraMove, Object());
    fsmManager->Region<MainCameraLockState>(StateType::CameraLockState, Object());
    fsmManager->Region<MainCameraOnlookerState>(StateType::CameraOnlookerState, Object());
    fsmManager->SetDefaultState(StateType::cameraMove);

    EventCenter::Addlistener(MyEventType::PlayerDeath, this, &CameraEntity::PlayerDeath);
    EventCenter::Addlistener(MyEventType::CompleteLevelAllTask, this, &CameraEntity::CompleteAllTask);
    EventCenter::Addlistener(MyEventType::PlayerResurgence, this, &CameraEntity::PlayerResurgence);
    EventCenter::Addlistener(MyEventType::EnterScene, this, &CameraEntity::EnterScene);
    EventCenter::Addlistener(MyEventType::PlayerAttackInfo, this, &CameraEntity::Crit);
    EventCenter::Addlistener(MyEventType::KillTaskComplete, this, &CameraEntity::KillTaskComplete);
}

void CameraEntity::OnDestroy() {
    // The onlooker state takes its own PlayCutscene listener off through this.
    destroyAction();
    EventCenter::Removelistener(MyEventType::PlayerAttackInfo, this, &CameraEntity::Crit);
    EventCenter::Removelistener(MyEventType::CompleteLevelAllTask, this, &CameraEntity::CompleteAllTask);
    EventCenter::Removelistener(MyEventType::PlayerDeath, this, &CameraEntity::PlayerDeath);
    EventCenter::Removelistener(MyEventType::PlayerResurgence, this, &CameraEntity::PlayerResurgence);
    EventCenter::Removelistener(MyEventType::KillTaskComplete, this, &CameraEntity::KillTaskComplete);
}

// The offset is subtracted from the followed position, so a larger one puts the camera further
// off: (0, -8, 6) becomes (0, -9.6, 7.2) at the default scale of 1.2. Nothing moves yet; the move
// state reads it at its next update.
void CameraEntity::SetWideView(bool wide) { camearaTrf = level_facts::Row()->CameraPos * (wide ? onAttackScale : 1); }

void CameraEntity::RenderImage(Shared<Material> effect) {
    auto& effects = GetComponent<Camera>()->screenEffects;
    // The former effect goes first, so this method has at most one in the list, and null just
    // clears it.
    RemoveFirst(effects, screenEffect);
    screenEffect = std::move(effect);
    if (screenEffect) effects.push_back(screenEffect);
}

void CameraEntity::EnterScene(bool inside) {
    GetComponent<Camera>()->clearMode = inside ? ClearMode::SolidColor : ClearMode::Sky;
}

void CameraEntity::Crit(AttackInfoType type, std::string, Ref<BaseEntity>) {
    if (type == AttackInfoType::Critical) {
        shakeCamera->Shake(kShakeLevel, kCriticalShakeTime, kCriticalShakeFps);
        Tools::CritVibrate();
    } else if (type == AttackInfoType::WhiteAttack) {
        shakeCamera->Shake(kShakeLevel, kHitShakeTime, kHitShakeFps);
    }
}

void CameraEntity::KillTaskComplete(Ref<BaseBossEntity> boss) {
    if (!bossEntity) bossEntity = boss;
}

void CameraEntity::CompleteAllTask() {
    TakeJoystickAway();
    // One path announces the win: in a car CarrierOver gets the announcement as its callback, on
    // foot it comes at once, and in a chapter's last level the close-up makes it at its end.
    if (!level_facts::IsOnFoot()) return player->CarrierOver(AnnounceWin);
    if (!IsLastLevelOfChapter()) return AnnounceWin();
    LockOn(bossEntity ? bossEntity->Object() : player->Object(), true);
}

void CameraEntity::PlayerDeath() { CloseUp(player->Object()); }

void CameraEntity::CloseUp(Ref<SceneObject> target) { LockOn(target, false); }

void CameraEntity::LockOn(Ref<SceneObject> target, bool isWin) {
    // Blocks leaving the close-up, not entering it: the lock state checks this flag in
    // CanChangeState.
    isLock = true;
    fsmManager->ChangeState(StateType::CameraLockState, {target, isWin});
}

void CameraEntity::PlayerResurgence() {
    GameSettingsMangaer::Instance().SetGameTimeScale(1);
    // Must come before ChangeState, which the lock state would otherwise refuse.
    isLock = false;
    fsmManager->ChangeState(StateType::cameraMove);
    RenderImage(nullptr);
}

void CameraEntity::TakeJoystickAway() {
    const Ref<Joystick> joystick = GameManager::Instance()->joystick;
    joystick->ResetCurve();
    joystick->SetActivated(false);
    // Raised by hand, since the stick may be switched off in the middle of a drag.
    joystick->onMoveEnd();
}

}  // namespace game
