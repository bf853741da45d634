// The hero's set-up and steering. Its targets and weapon are in player_entity_weapon.cpp, and its health in
// player_entity_health.cpp.
#include "actors/hero/player_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/cars/car_data_processing.h"
#include "actors/hero/body_fashion.h"
#include "actors/hero/hero_buffs.h"
#include "actors/hero/level_facts.h"
#include "actors/hero/move_cmt.h"
#include "actors/hero/states/attack_states.h"
#include "actors/hero/states/control_states.h"
#include "actors/hero/states/fashion_states.h"
#include "actors/hero/states/movement_states.h"
#include "combat/buffs/buff_able.h"
#include "combat/buffs/kinds/shield.h"
#include "combat/effects/hitted_mat_effect.h"
#include "combat/movement/ai_move_able.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/widgets/joystick.h"
#include "equipment/manager/equip_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/fsm/state_type.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tasks/coroutine_manager.h"
#include "foundation/types/object_type.h"
#include "foundation/update/tick_smoothing.h"
#include "level/chapters/game_chapter_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/drops/game_get_award.h"
#include "level/guide/guide_id.h"
#include "level/guide/guide_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "screens/battle/bars/figure_info_item.h"

namespace game {

REGISTER_COMPONENT(PlayerEntity);

namespace {

constexpr const char* kNameBar = "PlayerInfoItem";
constexpr float kBodyMass = 50;
// Compared with a squared length, so the reach is about 4.5 units.
constexpr float kGuideArrowReachSquared = 20;

}  // namespace

void PlayerEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("playerObj", playerObj);
    fields("weaponTrf", weaponTrf);
    fields("carDataProcessing", carDataProcessing);
    fields("hitBlood", hitBlood);
    fields("fXiXueGuiDeffCountdownMax", fXiXueGuiDeffCountdownMax);
}

// Life

void PlayerEntity::Awake() {
    BaseEntity::Awake();
    Object()->KeepAcrossScenes();
    TickSmoothing::Follow(Object());  // It walks and turns on logic steps.
    // One component under two names: shared entity code reads `baseInfo`, while the hero's own
    // code needs the `PlayerInfo` type.
    baseInfo = playerInfo = GetComponent<PlayerInfo>();
    characterController = GetComponent<CharacterController>();
    _rigidbody = GetComponent<RigidBody>();
    playerAnimator = GetComponent<PlayerAnimator>();
    navMeshAgent = GetComponent<NavMeshAgent>();
    meshObstacle = GetComponent<NavMeshObstacle>();
    moveCmt = GetComponent<MoveCmt>();
    hittedMatEffect = MakeShared<HittedMatEffect>();
    hittedMatEffect->mat = hitBlood;
    ReadWornWeapon();
    // Stays registered until OnDestroy, whereas the resurgence listener comes and goes with
    // OnEnable and OnDisable.
    EventCenter::Addlistener(MyEventType::GamePause, this, &PlayerEntity::PausingThis);
}

void PlayerEntity::OnEnable() {
    // A hero that was switched off in the middle of a roll would otherwise come back still
    // rolling.
    if (FsmStateType() == StateType::RollState) ChangeState(StateType::StandState);
    EventCenter::Addlistener(MyEventType::PlayerResurgence, this, &PlayerEntity::PlayerResurgence);
}

void PlayerEntity::Start() {
    // Null stands for the first set-up, which also restores the health recorded for the run.
    InitData(nullptr);
    fsmManager = MakeShared<FsmManager>();
    playerObj->SetActive(true);
    LoadAnimator();
    // Subscribed after InitData, so the health set there does not reach PlayerDeath.
    playerInfo->HpAction += {this, &PlayerEntity::PlayerDeath};
    PausingThis(false);
    RegisterStates();
    EventCenter::Addlistener(MyEventType::CompleteLevelTask, this, &PlayerEntity::OnCompleteLevelTaskCB);
    fsmManager->SetDefaultState(StateType::StandState);
    // The states and the default state are in place by now, so an entrance has a working machine
    // to run in.
    RequestOpener();
    if (GuideID::IsUnPass(GuideID::StartGame)) CoroutineManager::Instance().StartTask(WatchGuideArrow());
    EquipManager::Instance().changeEquip += {this, &PlayerEntity::InitData};
    Init();
}

void PlayerEntity::Update() {
    // Counts upwards in seconds. The largest float works as a resting value from which it does not
    // advance.
    if (fXiXueGuiDeffCountdown < std::numeric_limits<float>::max()) fXiXueGuiDeffCountdown += Time::Delta();
}

void PlayerEntity::OnDisable() {
    EventCenter::Removelistener(MyEventType::PlayerResurgence, this, &PlayerEntity::PlayerResurgence);
}

void PlayerEntity::OnDestroy() {
    // The machine is made in Start, so a hero destroyed before that has none.
    if (fsmManager) fsmManager->CloseState();
    // The manager may already be gone at this point, and then there is nothing to unsubscribe
    // from.
    if (const auto equipment = EquipManager::Existing()) equipment->changeEquip -= {this, &PlayerEntity::InitData};
    EventCenter::Removelistener(MyEventType::GamePause, this, &PlayerEntity::PausingThis);
    EventCenter::Removelistener(MyEventType::CompleteLevelTask, this, &PlayerEntity::OnCompleteLevelTaskCB);
}

// Set-up

void PlayerEntity::RegisterStates() {
    // The state changes requested in this code name types from this list, so a new state needs its
    // line here too. Class and type names do not always match: `BearControlStand` runs
    // PlayerBearControlState.
    FsmManager& machine = *fsmManager;
    machine.Region<StandState>(StateType::StandState, Object());
    machine.Region<WalkState>(StateType::WalkState, Object());
    machine.Region<DriveState>(StateType::DriveState, Object());
    machine.Region<RunState>(StateType::RunState, Object());
    machine.Region<RollState>(StateType::RollState, Object());
    machine.Region<NormalAttackState>(StateType::NormalAttackState, Object());
    machine.Region<NullState>(StateType::nullState, Object());
    machine.Region<PlayerBearAttackState>(StateType::BearAttackState, Object());
    machine.Region<AtkAwaitState>(StateType::AtkAwaitState, Object());
    machine.Region<CrouchState>(StateType::CrouchState, Object());
    machine.Region<ChangeGameModeState>(StateType::ChangeGameMode, Object());
    machine.Region<PlayerBearControlState>(StateType::BearControlStand, Object());
    machine.Region<PlayerDeathState>(StateType::Death, Object());
    machine.Region<XiXueGuiStartState>(StateType::XiXueGuiStartState, Object());
    machine.Region<XiXueGuiEndState>(StateType::XiXueGuiEndState, Object());
    machine.Region<SiShenStartState>(StateType::SiShenStartState, Object());
    machine.Region<NiuZaiStartState>(StateType::NiuZaiStartState, Object());
}

void PlayerEntity::RequestOpener() {
    if (!level_facts::IsOnFoot()) return;
    // Asks for the shown fashion, not the worn one, so a hidden fashion gets no entrance. The ids
    // differ, so at most one of the requests below is made.
    const int body = body_fashion::Shown();
    if (body == body_fashion::kVampire) ChangeState(StateType::XiXueGuiStartState);
    if (body == body_fashion::kDeathGod) ChangeState(StateType::SiShenStartState);
    if (body == body_fashion::kCowboy) ChangeState(StateType::NiuZaiStartState);
}

void PlayerEntity::InitData(Shared<EquipInfos> equipData) {
    const UserInfo account = UserDataManager::GetUserData();
    PlayerInfo& info = *playerInfo;
    // The reset comes before the setters, which then fill the stats in from the account.
    info.Init();
    info.SetMoveSpeed(moveCmt->speed);
    info.SetMaxHp(account.maxHP);
    info.SetDefense(account.defense);
    info.SetCriticalChance(account.critOdds);
    info.SetCriticalDouble(account.critAtk);
    info.SetAtk(account.atk);
    info.fBaseAtk = account.atk;
    info.SetHemophagia(account.hemophagia);
    info.SetReduceAtk(account.reduceAtk);
    info.SetReturnAtk(account.returnAtk);
    info.SetBreakDefense(account.breakDefense);
    info.SetAddAtk(account.addAtk);
    info.SetEvade(account.evade);
    // The account's figure is turned into its reciprocal: 2 becomes 0.5, so a faster hero has a
    // smaller value here.
    info.SetAtkSpeed(1 / account.atkSpeed);

    // A call that carries equipment skips this, so changing gear does not bring back the health
    // recorded for the run.
    if (!equipData) RestoreRunHealth();
    ReadWornWeapon();
    LoadAnimator();
    // Comes last, so listeners find the stats, the weapon and the animator already up to date.
    info.dataChange();
}

void PlayerEntity::RestoreRunHealth() {
    const LevelDataManager& data = LevelDataManager::Instance();
    const auto record = data.levelPersisten->playerInfo;
    // A resumed run takes its maximum health and loot from what was saved. Otherwise the account's
    // maximum, set by InitData, stands.
    if (data.bIsResumeGame) {
        playerInfo->SetMaxHp(record->MaxHP());
        const auto loot = SaveDataManager::GetObject<GameGetAward>(resume::kLoot);
        // With no saved loot, the chapter keeps the award object it has.
        if (loot) GameChapterManager::Instance().getAward = loot;
    }
    // Done for new and resumed runs alike, and after the maximum is settled.
    playerInfo->SetHp(record->HP());
}

void PlayerEntity::Init() {
    // The waits that end these do not outlive a scene.
    bSiShenAtk = false;
    if (bXiXueGuiDeffState) EndDodge();

    HookJoystick();
    RequestNameBar();
    if (carDataProcessing) {
        carDataProcessing->RegistCarInfo(LevelDataManager::Instance().levelConfig->levelInfo->carConfig, false);
    }
}

void PlayerEntity::HookJoystick() {
    const Ref<Joystick> previous = std::exchange(joystick, GameManager::Instance()->joystick);
    // With the same joystick as before, the handlers are already attached; adding them again would
    // handle each drag twice.
    if (joystick == previous) return;
    joystick->onMoveStart += {this, &PlayerEntity::OnDragBegain};
    joystick->onMove += {this, &PlayerEntity::OnMove};
    joystick->onMoveEnd += {this, &PlayerEntity::OnDragEnd};
}

void PlayerEntity::RequestNameBar() {
    // A bar from an earlier call is set up again instead of asking the pool for a second one.
    if (figureInfo) return InitFigureInfo(figureInfo);

    const auto take = [this](Ref<SceneObject> bar) {
        bar->SetLocalRotation({});
        bar->SetLocalPosition({});
        InitFigureInfo(bar->GetComponent<FigureInfoItem>());
        // The bar arrives later, and the hero may have been hidden in the meantime, so the bar
        // takes over the hero's present state.
        bar->SetActive(Object()->IsActiveSelf());
    };
    ObjectPool::Instance().AsyncGetObject(EnumName(ObjectType::EntityInfo), kNameBar, {this, take});
}

void PlayerEntity::InitFigureInfo(Ref<FigureInfoItem> info) {
    figureInfo = info;
    info->baseInfo = playerInfo;
    // Done on reuse as well, which moves an existing bar under the canvas of the present game
    // manager.
    info->Object()->SetParent(GameManager::Instance()->canvas, false);
    info->InitInfo(kWhite, false);
    info->IsShow(false);
    info->ShowHpSlider(true);
    info->PlayerShow();
    // A shield may have started before the bar arrived or was set up again, so what is left of it
    // is shown at once.
    if (const auto shield = buffAble->GetHandle(hero_buff::kShield)) {
        info->ShowAndHide(true);
        info->UptateShield(BuffInfo_Shield::FractionLeft(*shield));
    }
}

void PlayerEntity::HideObject(bool show) {
    Object()->SetActive(show);
    // The bar hangs under the canvas and not under the hero, so it has to be switched separately.
    if (figureInfo) figureInfo->Object()->SetActive(show);
}

void PlayerEntity::StartRoleMode(bool isStart) {
    Object()->SetActive(isStart);
    isMove = isStart;
    // The old body goes in both directions, and the exchange clears the reference in the same
    // step. Leaving role mode ends without a body, while entering it adds a new one below.
    if (_rigidbody) std::exchange(_rigidbody, nullptr)->DestroyComponent();
    if (!isStart) return;

    _rigidbody = Object()->AddComponent<RigidBody>();
    // A kinematic body is not pushed by forces or collisions, which leaves the movement to the
    // controller and the agent.
    _rigidbody->isKinematic = true;
    _rigidbody->mass = kBodyMass;
}

void PlayerEntity::CarrierOver(Action<> action) { carDataProcessing->StopMove(false, std::move(action)); }

// Steering

void PlayerEntity::OnDragBegain() {
    // Stops a movement in progress before the joystick takes over, and does so ahead of the death
    // check, so it also happens for a dead hero.
    moveAble->StopMove(false);
    isDrag = true;
    isMove = true;
    if (isDeath || playerAnimator->currentPlayingType == PlayAnimatorType::Death) return;

    Y = Object()->EulerAngles().y;
    // The hero is a navigation obstacle while it stands, not while it is steered; OnDragEnd
    // switches this on again.
    meshObstacle->SetEnabled(false);
    ChangeToMoveState();
}

void PlayerEntity::OnMove(Vec2) {
    // Puts the death animation back if something else is playing on a dead hero while the stick is
    // moved.
    if (isDeath && playerAnimator->currentPlayingType != PlayAnimatorType::Death) {
        playerAnimator->PlayAnimator(PlayAnimatorType::Death, true, true);
    }
}

void PlayerEntity::OnDragEnd() {
    isDrag = false;
    // `isMove` is also cleared by StartRoleMode(false), so letting go of the stick after that
    // leaves the state alone.
    if (!isMove || isDeath) return;

    meshObstacle->SetEnabled(true);
    // An attack that is under way is left to finish; other states give way to standing.
    if (FsmStateType() != StateType::NormalAttackState) ChangeState(StateType::StandState, {false});
}

void PlayerEntity::ChangeToMoveState() {
    ChangeState(level_facts::IsOnFoot() ? StateType::WalkState : StateType::DriveState, {this});
}

void PlayerEntity::BearControl(bool lock, const std::string& function, Action<> act) {
    // Set before the state changes, so the new state can already read it on entry.
    isLock = lock;
    if (lock) {
        ChangeState(StateType::BearControlStand, {this, function, act});
    } else {
        ChangeState(StateType::StandState, {true});
    }
}

// The level's progress

void PlayerEntity::OnCompleteLevelTaskCB() {
    // A fashion that is worn but hidden does not count, just as for the entrance in RequestOpener.
    if (!level_facts::IsOnFoot() || body_fashion::Shown() != body_fashion::kVampire) return;
    if (LevelDataManager::Instance().levelConfig->levelInfo->mapGroupsInfo->isBuffLevel) return;
    if (level_facts::EndsWithAFight()) return;  // The bats would have nowhere to fly, and could not fight.
    ChangeState(StateType::XiXueGuiEndState);
}

Task PlayerEntity::WatchGuideArrow() {
    // The wait is in the loop's step, so the `continue` statements below still let a frame pass
    // and cannot spin.
    for (co_await NextFrame(); GuideID::IsUnPass(GuideID::StartGame); co_await NextFrame()) {
        if (!isDrag) continue;
        const Ref<SceneObject> arrow = GuideManager::Instance().FX_ui_yindao_tishi();
        if (!arrow) continue;

        const Vec3 toArrow = arrow->Position() - Object()->Position();
        // Near enough, or no longer ahead along +x: an arrow 4 units ahead gives 16 and counts,
        // one 5 ahead gives 25 and does not, and one behind counts at whatever distance.
        if (SqrLength(toArrow) <= kGuideArrowReachSquared || toArrow.x <= 0) {
            // The loop goes on after this, so the event repeats on later frames of the drag until
            // the guide step is passed.
            EventCenter::Broadcast(MyEventType::GuideGoToTarget);
        }
    }
}

}  // namespace game
