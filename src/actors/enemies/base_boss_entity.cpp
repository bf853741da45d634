// An enemy's life from the pool and back. Its decision and its wounds have files of their own.

#include "actors/enemies/base_boss_entity.h"

#include "actors/animation/player_animator.h"
#include "actors/enemies/boss_tables.h"
#include "actors/hero/level_facts.h"
#include "combat/buffs/buff_able.h"
#include "combat/movement/ai_move_able.h"
#include "combat/movement/rotation_able.h"
#include "combat/skills/skill_able.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/render/renderer.h"
#include "foundation/events/event_center.h"
#include "foundation/fsm/fsm_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/content_help.h"
#include "foundation/types/object_type.h"
#include "foundation/util/layer_name.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/drops/drop_prop.h"
#include "level/loading/level_manager.h"
#include "level/tasks/creat_info.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/task_manager.h"
#include "level/tasks/task_system.h"
#include "screens/battle/bars/figure_info_item.h"

namespace game {

namespace {

constexpr const char* kBarTemplate = "FigureInfoItem";
constexpr Color kBarColor{1, 0, 0};

}  // namespace

REGISTER_COMPONENT(BaseBossEntity);

void BaseBossEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("HpDJTD", HpDJTD);
    fields("HpDJXS", HpDJXS);
    fields("AtkDJTD", AtkDJTD);
    fields("AtkDJXS", AtkDJXS);
    fields("skillAble", skillAble);
    fields("isCanBreakSkillByBatk", isCanBreakSkillByBatk);
    fields("meshRenderers", meshRenderers);
    fields("m_overlapCollidier", m_overlapCollidier);
    fields("model", model);
}

void BaseBossEntity::Awake() {
    BaseEntity::Awake();
    OnCreate();
}

// Runs once for the object, from Awake, while `Init` runs for every life. What is looked up here
// is therefore kept from one life to the next.
void BaseBossEntity::OnCreate() {
    baseInfo = GetComponent<BossInfo>();
    baseInfo->Init();
    if (!skillAble) skillAble = GetComponent<SkillAble>();
    if (skillAble) skillAble->SelfEntity = this;
    if (!model) model = Object()->Child(0);
    PrepareFlashes();
}

// Starts a new life, on a fresh object or on one from the pool. The order matters: the death mark
// goes first, since `SetTimeScale` ignores the dead and `AdoptBar` drops their bar. The table
// values come before `SetComponentInfo`, which copies the speed, and `onInit` is raised last, so
// that its listeners find everything in place.
void BaseBossEntity::Init(const BossSetting& setting) {
    const Shared<TableBossInfo> row = ContentHelp::FindBossInfoContent(GetBossInfo()->bossInfoID);
    const auto enhance = ContentHelp::FindLevelBossEnhaceInfoContent(LevelManager::Instance().level);
    // Only one that has died needs this, because its death cleared the buffs.
    if (std::exchange(m_isDeath, false)) RestoreInitBuffs();
    baseInfo->isLockHp = false;
    BaseEntity::Init(row, setting.KillObject, setting.Creat);
    SetKillObject(setting.KillObject, row, enhance);
    SetDropProp();
    SetComponentInfo();
    SetCreat(setting.Creat);
    CreateFigureInfo();
    if (animator) animator->PlayAnimator(PlayAnimatorType::Stand);  // It may still be lying where it fell.
    InitFsmManager();
    // On the first life `SetCreat` ran before there was a state machine, so the sleeping state
    // could not be entered then. It is entered here for one that waits for a task.
    if (m_creat) ChangeState(BossStateType::UnActiveState);

    const Ref<GameManager> level = GameManager::Instance();
    // One that comes in during a pause starts frozen, at scale 0.
    SetTimeScale(level && level->IsThisPausing() ? 0 : 1);
    // Removing everything first keeps a repeated `Init` from listening twice. It must also come
    // before `SetWartime`, since it takes away the `Wartime` listener too.
    StopListening();
    SetWartime(nullptr, false);
    EventCenter::Addlistener(MyEventType::GamePause, this, &BaseBossEntity::PausingThis);
    EventCenter::Addlistener(MyEventType::PlayerDeath, this, &BaseBossEntity::OnPlayerDeath);
    EventCenter::Addlistener(MyEventType::PlayerResurgence, this, &BaseBossEntity::OnPlayerResurgence);
    onInit();
}

void BaseBossEntity::RestoreInitBuffs() {
    if (!buffAble) return;
    buffAble->ClearAllBuff();  // The killing blow may have left one on the corpse.
    for (const std::string& name : buffAble->initBuffs) buffAble->AddBuff(name);
}

void BaseBossEntity::SetKillObject(Shared<KillObject> spawn, Shared<TableBossInfo> tableBossInfo,
                                   Shared<TabelLevelBossEnhance> enhance) {
    killObject = std::move(spawn);
    SetBossInfo(std::move(tableBossInfo), std::move(enhance));
}

// The level's row multiplies health and attack only: 200 health with a factor of 1.5 gives 300,
// and without a row the factor is 1. Health is filled from `MaxHp`, so the maximum has to be set
// first.
void BaseBossEntity::SetBossInfo(Shared<TableBossInfo> tableBossInfo, Shared<TabelLevelBossEnhance> enhance) {
    BaseInfo& info = *baseInfo;
    info.name.clear();
    info.Alertangle = 0;
    info.sightRange = kSightRange;
    info.SetCriticalChance(tableBossInfo->CriticalChance);
    info.SetCriticalDouble(tableBossInfo->CriticalDouble);
    info.SetMoveSpeed(tableBossInfo->MoveSpeed);
    info.SetMaxHp(tableBossInfo->Hp * (enhance ? enhance->Hp : 1));
    info.SetAtk(tableBossInfo->Atk * (enhance ? enhance->Atk : 1));
    info.SetReduceAtk(tableBossInfo->Defense);
    info.SetHp(info.MaxHp());
}

void BaseBossEntity::SetDropProp() {
    // Loot from an earlier life must not stay on one that now comes without a kill object.
    dropProp = nullptr;
    if (killObject) SetDropProp(0);
}

// The argument is not used: the loot comes from the level's configuration. Without one, `dropProp`
// keeps what it had.
void BaseBossEntity::SetDropProp(int /*propAssetId*/) {
    if (const Shared<LevelConfigData> level = LevelDataManager::Instance().levelConfig)
        dropProp = MakeShared<DropProp>(Object(), level->propDropInfo);
}

void BaseBossEntity::SetComponentInfo() {
    // A summoned one has no kill object and stays where its summoner put it.
    if (killObject) {
        Object()->SetPosition(killObject->position);
        Object()->SetRotation(killObject->rotation);
    }
    if (moveAble) moveAble->Speed = baseInfo->MoveSpeed();
    SetSolid(true);
}

// The trigger is switched for every enemy, but the controller and the carving only for one that
// can move.
void BaseBossEntity::SetSolid(bool solid) {
    if (m_overlapCollidier) m_overlapCollidier->SetEnabled(solid);
    if (!moveAble) return;
    moveAble->Controller->SetEnabled(solid);
    if (const auto obstacle = GetComponent<NavMeshObstacle>()) obstacle->SetCarving(solid);
}

// Without a record only the bar is turned on, and waking is left to others. With one it sleeps and
// listens for tasks, unhooking first so that a second `Init` does not hook it twice.
void BaseBossEntity::SetCreat(Shared<Creat> creat) {
    m_creat = std::move(creat);
    if (!m_creat) return SetIsShowFigureInfo(true);
    SetIsActivate(false);
    StopWaitingForTask();
    TaskManager::Instance().getEvent += {this, &BaseBossEntity::TaskListener};
}

// A sleeper has three cases. Its own task wakes it, and is tested first so that it does so even
// during a cutscene. Any other cutscene task hides it together with its bar, and the next ordinary
// task shows it again, still asleep.
void BaseBossEntity::TaskListener(const TaskEventArgs& e) {
    Log::Info("敌人监听任务：" + Object()->Name() + "  :" + e.taskID);
    if (!m_creat) return;
    if (e.taskID == m_creat->activateConditionId) {
        WakeForTask();
    } else if (level_facts::IsCutsceneTask()) {
        ShowWithBar(false);
    } else if (!Object()->IsActiveSelf()) {
        ShowWithBar(true);
    }
}

// Needs a kill object as well as the record, since its position becomes the level's target. The
// object is switched on before it is activated, because `OnDisable` deactivates it whenever it
// goes off.
void BaseBossEntity::WakeForTask() {
    Log::Info("激活boss " + Object()->Name());
    const auto target = MakeShared<LevelProp>();
    target->InitPos = killObject->position;
    GameManager::Instance()->findTarget = target;
    ShowWithBar(true);
    SetIsShowFigureInfo(true);
    baseInfo->isLockHp = m_creat->activeteIsLockHp;
    SetIsActivate(true);
    StopWaitingForTask();
}

void BaseBossEntity::StopWaitingForTask() {
    // `OnDestroy` gets here too, when there may be no task manager left, so this asks only for an
    // existing one.
    if (const Ref<TaskManager> tasks = TaskManager::Existing())
        tasks->getEvent -= {this, &BaseBossEntity::TaskListener};
}

void BaseBossEntity::ShowWithBar(bool show) {
    Object()->SetActive(show);
    if (figureInfo) figureInfo->Object()->SetActive(show);
}

// An enemy with a positive `hPShowID` has its bar on the HUD. The others get one from the pool,
// which arrives later through `AdoptBar`, or none if there is no canvas.
void BaseBossEntity::CreateFigureInfo() {
    if (GetBossInfo()->hPShowID > 0) return ShowHudBar(true);
    const Ref<GameManager> level = GameManager::Instance();
    if (!level || !level->canvas) return;
    ObjectPool::Instance().AsyncGetObject(EnumName(ObjectType::EntityInfo), kBarTemplate,
                                          {this, &BaseBossEntity::AdoptBar});
}

// Much may have changed since the bar was requested. A bar that is already held is given up first,
// the latest wish to show or hide is applied, and if the enemy has died meanwhile the new bar goes
// straight back.
void BaseBossEntity::AdoptBar(Ref<SceneObject> bar) {
    DropBar();
    figureInfo = bar->GetComponent<FigureInfoItem>();
    figureInfo->baseInfo = baseInfo;
    bar->SetParent(GameManager::Instance()->canvas, false);
    figureInfo->InitInfo(kBarColor, false);
    figureInfo->IsShow(m_showFigureInfo);
    figureInfo->ShowMpSlider(false);
    if (m_isDeath) DropBar();
}

void BaseBossEntity::DropBar() {
    // The field is emptied before the bar is hidden, so a second call, such as `Release` after a
    // death, finds nothing to do.
    if (const Ref<FigureInfoItem> bar = std::exchange(figureInfo, nullptr)) bar->HideInfo();
}

void BaseBossEntity::SetIsShowFigureInfo(bool show) {
    m_showFigureInfo = show;
    if (figureInfo) figureInfo->IsShow(show);
}

void BaseBossEntity::SetIsActivate(bool active) {
    // Only a repeated true is ignored, as it would throw a fighting enemy back to its default
    // state. A repeated false enters the sleeping state again.
    if (active && m_isActive) return;
    m_isActive = active;
    if (fsmManager) ChangeState(active ? fsmManager->defauleState : BossStateType::UnActiveState);
}

void BaseBossEntity::SetTimeScale(float scale) {
    // A pause must not freeze a death that is under way, so the dead keep the scale that
    // `StopAllBehaviour` gave them.
    if (m_isDeath || scale == TimeScale()) return;
    BaseEntity::SetTimeScale(scale);
    if (skillAble) skillAble->SetTimeScale(scale);
}

void BaseBossEntity::DisablePhysic() { Object()->SetLayer(LayerNamed(LayerName::Skilling)); }

void BaseBossEntity::EnablePhysic() { Object()->SetLayer(LayerNamed(LayerName::GamePlay)); }

// Runs at death and on destruction. At death it must come before `m_isDeath` is set, or the time
// scale would not return to 1, and before the death skill is cast, or it would end that too.
void BaseBossEntity::StopAllBehaviour() {
    SetTimeScale(1);
    if (moveAble) moveAble->StopMove();
    SetSolid(false);
    if (buffAble) buffAble->ClearAllBuff();
    if (rotationAble) rotationAble->Stop();
    if (skillAble) skillAble->StopAllSkill(true);
    StopWaitingForTask();
    DropBar();
    StopListening();
}

void BaseBossEntity::StopListening() {
    EventCenter::Removelistener(MyEventType::Wartime, this, &BaseBossEntity::SetWartime);
    EventCenter::Removelistener(MyEventType::PlayerResurgence, this, &BaseBossEntity::OnPlayerResurgence);
    EventCenter::Removelistener(MyEventType::PlayerDeath, this, &BaseBossEntity::OnPlayerDeath);
    EventCenter::Removelistener(MyEventType::GamePause, this, &BaseBossEntity::PausingThis);
}

// `bossObjectName` must be set by now, as the pool files the object under it.
void BaseBossEntity::Release() {
    SetIsActivate(false);
    DropBar();  // One that has changed its form leaves without having died.
    ObjectPool::Instance().SetObject(bossObjectName, Object());
}

}  // namespace game
