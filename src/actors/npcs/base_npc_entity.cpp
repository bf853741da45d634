/*
 * Sets up street characters, places them and takes them out of play when they die. The factory
 * gets an object from the pool and calls Init, which relies on the components that Awake has
 * already found. Death and destruction both take down the bar.
 */
#include "actors/npcs/base_npc_entity.h"

#include "actors/animation/player_animator.h"
#include "engine/physics/collider.h"
#include "foundation/pools/object_pool.h"
#include "level/control/game_manager.h"
#include "level/data/level_prop.h"
#include "level/dungeon/global_data.h"
#include "screens/battle/bars/figure_info_item.h"

namespace game {

REGISTER_COMPONENT(NpcInfo);

void BaseNpcEntity::Describe(Fields& fields) {
    BaseEntity::Describe(fields);
    fields("moveSpeed", moveSpeed);
    fields("m_overlapCollidier", m_overlapCollidier);
}

void BaseNpcEntity::Awake() {
    BaseEntity::Awake();
    OnCreate();
}

void BaseNpcEntity::OnCreate() {
    // An animator that is already set is kept.
    if (!animator) animator = GetComponent<PlayerAnimator>();
    GetAndAddComponent();
    baseInfo = GetComponent<NpcInfo>();
}

void BaseNpcEntity::Init(Shared<Creat> setting_Creat, Shared<LevelProp> setting_LevelProp) {
    baseInfo->SetMoveSpeed(moveSpeed);
    // The pool can hand out an object that has died before, so the flag is reset on each Init.
    m_isDeath = false;
    // Has to come before the move below, which empties `setting_Creat`.
    BaseEntity::Init(nullptr, nullptr, setting_Creat);
    if (setting_Creat) {
        m_creat = std::move(setting_Creat);
        EventCenter::Addlistener(MyEventType::Behavior, this, &BaseNpcEntity::BehaviorTaskListener);
    }
    // Stored before SetComponentInfo, which reads the position and rotation from this row. Without
    // a new row the earlier one stays.
    if (setting_LevelProp) BaseNpcInfo()->levelProp = std::move(setting_LevelProp);
    SetComponentInfo();
    CreateFigureInfo();
    InitFsmManager();
}

void BaseNpcEntity::SetComponentInfo() {
    if (const Shared<LevelProp> row = BaseNpcInfo()->levelProp) {
        Object()->SetPosition(row->InitPos);
        Object()->SetEulerAngles(row->InitRot);
    }
    if (m_overlapCollidier) m_overlapCollidier->SetEnabled(true);
}

void BaseNpcEntity::BehaviorTaskListener(int id) { Log::Info(Format("行为监听：{0}", id)); }

void BaseNpcEntity::OnDeath(const DamageReceiveInfo&) {
    // A second fatal blow stops here, so the death action and the dungeon's progress check run
    // once per life.
    if (std::exchange(m_isDeath, true)) return;
    onDeathAction(this);
    HideBar();
    if (m_overlapCollidier) m_overlapCollidier->SetEnabled(false);
    if (GlobalData::Instance().isFuben) GlobalData::Instance().CheckFubenProgress();
}

void BaseNpcEntity::OnDestroy() {
    // Mirrors Init, which adds the listener only when there is a `Creat`.
    if (m_creat) EventCenter::Removelistener(MyEventType::Behavior, this, &BaseNpcEntity::BehaviorTaskListener);
    HideBar();
}

void BaseNpcEntity::HideBar() {
    // Clearing the reference first makes a second call harmless, as when a dead character is
    // destroyed later.
    if (const Ref<FigureInfoItem> bar = std::exchange(figureInfo, nullptr)) bar->HideInfo();
}

void NpcEntityFactory::CreateNpcEntity(const std::string& name, Shared<Creat> setting_Creat,
                                       Shared<LevelProp> setting_LevelProp, Action<Ref<BaseNpcEntity>> complete) {
    const Ref<GameManager> level = GameManager::Instance();
    // The object may arrive after this function has returned, so the lambda captures copies.
    // `complete` comes last and receives a character that is fully set up.
    const auto setUp = [=](Ref<SceneObject> object) {
        const Ref<BaseNpcEntity> npc = object->GetComponent<BaseNpcEntity>();
        object->SetParent(level->Object());
        npc->Init(setting_Creat, setting_LevelProp);
        npc->bossObjectName = name;
        complete(npc);
    };
    ObjectPool::Instance().AsyncGetObject(name, name, {level, setUp});
}

}  // namespace game
