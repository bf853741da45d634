/*
 * Leads the hero to a point and completes once it has stayed there long enough. StartTask reads
 * the target, grants experience first at a level's exit, and after a delay StartFindTask sets up
 * the marker and binds the level's one detector. The detector's callbacks count the stay, and
 * CompleteStay ends it and runs the actions gathered on the way. A bomb find puts a crouch before
 * the stay and a bomb after it; a weapon find hands the stay to a second handler. The marker is
 * shared by successive finds.
 */
#include "level/tasks/find_task.h"

#include "actors/hero/player_entity.h"
#include "combat/effects/effect_manager.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/fsm/state_type.h"
#include "foundation/pools/object_pool.h"
#include "foundation/tables/content_help.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/experience/xp_info.h"
#include "level/loading/level_manager.h"
#include "level/tasks/bomb.h"
#include "level/tasks/detection_find_task.h"
#include "level/tasks/guide_effect_entity.h"
#include "playerdata/settings/game_settings_mangaer.h"
#include "screens/battle/bars/object_info_item.h"

namespace game {

namespace {

constexpr float kStartDelay = 2;
// Seconds before the grant. Without a level-up the start delay follows, so an exit find begins
// after 1.5 + 2 = 3.5 seconds.
constexpr float kExperienceDelay = 1.5f;
constexpr float kDelayAfterBuffChoice = 1;
constexpr float kMarkerLinger = 1;

// The weapon of a weapon find
constexpr AllEquipType kWeapon = AllEquipType::Weapon;
constexpr int kGunQuality = 4;
constexpr int kGunTier = 1;
// The child of the weapon prop that is switched off when the gun is taken.
constexpr int kGunChild = 2;

PlayerEntity& Hero() { return *GameManager::Instance()->playerEntity; }

void AllowPause(bool isAllowed) { GameSettingsMangaer::Instance().isMayPause = isAllowed; }

}  // namespace

DetectionFindTask& FindTask::Detector() { return *GameManager::Instance()->detectionFindTask; }

void FindTask::StartTask(Shared<TaskConditionInfo> info) {
    conditionInfo = info;
    // The index counts from 1.
    findObjectInfo = Level().findInfo->findObjectInfos.at(info->FindInfoIndex() - 1);
    if (findObjectInfo->name == FindObjectInfo::kLevelExit && Level().xp > 0) {
        // Pausing stays barred until goOn or OnPanel allows it, so each way on from here has to do
        // so.
        AllowPause(false);
        MyTimeManager::AddTimeTask(kExperienceDelay, {this, &FindTask::GrantExperience});
    } else {
        MyTimeManager::AddTimeTask(kStartDelay, {this, &FindTask::StartFindTask});
    }
}

void FindTask::GrantExperience() {
    XPInfo& experience = *LevelDataManager::Instance().levelPersisten->xpInfo;
    experience.SetXP(experience.XP() + Level().xp);
    // On a level-up the find waits for the buff window to close instead of for a timer.
    if (experience.onLevelUp) return EventCenter::Addlistener(MyEventType::UIPanels, this, &FindTask::OnPanel);

    const auto goOn = [this] {
        AllowPause(true);
        StartFindTask();
    };
    MyTimeManager::AddTimeTask(kStartDelay, {this, goOn});
}

void FindTask::OnPanel(UIDialogType window, bool isShown) {
    // Every window's opening and closing arrives here; only the closing of the buff window goes
    // on.
    if (window != UIDialogType::Buff || isShown) return;
    AllowPause(true);
    GameManager::Instance()->SaveGame(LevelManager::Instance().level + 1);
    // Otherwise a later closing of that window would start this find again.
    EventCenter::Removelistener(MyEventType::UIPanels, this, &FindTask::OnPanel);
    MyTimeManager::AddTimeTask(kDelayAfterBuffChoice, {this, &FindTask::StartFindTask});
}

void FindTask::StartFindTask() {
    levelProp = ContentHelp::FindLevelPropContent(findObjectInfo->levelPropConfigId);
    GameManager::Instance()->findTarget = levelProp;
    GetEffect();

    // What an earlier find left here would count its own stay, and could stop the detector.
    Detector().enterRange = Detector().stayRane = Detector().exitRane = nullptr;
    if (conditionInfo->taskType == TaskType::Find_Weapon) StartWeaponFind();
    if (conditionInfo->taskType == TaskType::Find) GeneralFindTask(findObjectInfo->afterType);
    const Vec3 target = levelProp->InitPos;
    // Comes after the callbacks are bound, since a hero already at the point enters at the very
    // next test.
    Detector().StartDetection(target.x, target.y, target.z, levelProp->Distance);
}

void FindTask::StartWeaponFind() {
    // The second handler has its own stay time, actions and guide effect, so the detector is bound
    // to it and not to this one. The member keeps it alive meanwhile.
    weaponFind = MakeShared<FindObjectTask>(conditionInfo, findObjectInfo, levelProp);
    weaponFind->DefaultStartFindTask();
    Detector().enterRange = {weaponFind.Get(), &FindTask::DefaultEnterRange};
    Detector().exitRane = {weaponFind.Get(), &FindTask::DefaultExitRange};
    Detector().stayRane = {weaponFind.Get(), &FindTask::DefaultStayRange};
    Log::Info(Format("寻找武器{0}", conditionInfo->taskType));
}

void FindTask::GeneralFindTask(FindAfterType findAfter) {
    DefaultStartFindTask();
    if (findAfter == FindAfterType::Bomb) {
        // Only entering is bound, so arriving is enough to start the crouch. The timed stay is
        // bound afterwards.
        Detector().enterRange = {this, &FindTask::AfterBomb};
        return;
    }
    Detector().enterRange = {this, &FindTask::DefaultEnterRange};
    Detector().exitRane = {this, &FindTask::DefaultExitRange};
    Detector().stayRane = {this, &FindTask::DefaultStayRange};
}

// The marker

void FindTask::GetEffect() {
    // A marker reports through its own action, but that is not run for a bomb.
    if (!UsesMarker() || !findObjectInfo->OnEnterInvoke()) action += {this, &FindTask::Report};
    if (!UsesMarker()) return;

    // A marker still running from an earlier find is moved to the new point instead of a second
    // one being started.
    if (m_fxHandle && m_fxHandle->fxObject && !m_fxHandle->isComplete) {
        m_fxHandle->fxObject->SetPosition(levelProp->InitPos);
        return SetGuideEffectAction(m_fxHandle->fxObject);
    }
    if (m_fxHandle && !m_fxHandle->isComplete) m_fxHandle->Complete();
    // Until the creation callback has run there may be no guide effect, and IsMarkerReady holds
    // the stay back.
    m_fxHandle = EffectManager::PlayEffect(
        findObjectInfo->effect, levelProp->InitPos, 0,
        {.OnCreateComplete = {this, &FindTask::SetGuideEffectAction}, .DontCompleteOnLevelClear = true});
}

void FindTask::SetGuideEffectAction(Ref<SceneObject> fx) {
    // Takes the shared marker over, so a delayed HideEffect of the find before cannot hide it
    // under this one.
    markerUser = this;
    guideEffect = fx->GetComponent<GuideEffectEntity>();
    guideEffect->Init(findObjectInfo->effectType);
    const auto arrive = [this] {
        Report();
        if (!findObjectInfo->MarkerLingers()) return HideEffect();
        // It keeps this handler alive, since the level may be over first.
        MyTimeManager::AddTimeTask(kMarkerLinger, {SharedFrom(this), &FindTask::HideEffect});
    };
    guideEffect->action = {this, arrive};
}

void FindTask::HideEffect() {
    if (guideEffect && markerUser == this) guideEffect->EffectHide();
}

// The stay

void FindTask::DefaultEnterRange() {
    // Forgets the entry, so that the first test with a ready marker counts as entering and
    // InitShow is not skipped.
    if (!IsMarkerReady()) return Detector().SetFirstTrigger();
    if (guideEffect && guideEffect->figureInfo) guideEffect->figureInfo->InitShow();
    ShowStay();
}

void FindTask::DefaultStayRange() {
    if (!IsMarkerReady()) return Detector().SetFirstTrigger();
    // Entering adds no time; only the tests after it do.
    time += Time::Delta();
    ShowStay();
}

void FindTask::DefaultExitRange() {
    if (!IsMarkerReady()) return;
    HideBar();
    // Leaving loses the whole stay: after 2 of 3 seconds, the hero starts again from 0.
    time = 0;
}

void FindTask::ShowStay() {
    if (guideEffect && guideEffect->figureInfo) {
        guideEffect->figureInfo->ShowHp();
        guideEffect->figureInfo->Show(time);
    }
    // With a trigger time of 0 the stay completes on entering.
    if (time >= findObjectInfo->triggerTime) CompleteStay();
}

void FindTask::HideBar() const {
    if (guideEffect && guideEffect->figureInfo) guideEffect->figureInfo->Hide();
}

void FindTask::CompleteStay() {
    // Stops the detector before the actions run, so that a detection started by one of them is not
    // switched off again.
    Detector().StopDetection();
    HideBar();
    if (findObjectInfo->OnEnterHide()) HideEffect();
    // A bomb find skips this; its report is in the action below, where GetEffect put it.
    if (findObjectInfo->OnEnterInvoke() && guideEffect) guideEffect->Invoke();
    action();
}

// The bomb

void FindTask::AfterBomb() {
    // Without this, leaving and entering again during the crouch would add the bomb twice.
    Detector().enterRange = nullptr;
    action += {this, &FindTask::PlaceBomb};
    // The default type binds the timed stay once the hero is down. The entry itself still says
    // bomb, so CompleteStay keeps to the bomb's rules.
    Hero().BearControl(true, PlayerEntity::kCrouchDown, {this, [this] { GeneralFindTask(FindAfterType::Default); }});
}

void FindTask::PlaceBomb() {
    const auto light = [this, position = Hero().Object()->Position()](Ref<SceneObject> bomb) {
        // The position was captured when the bomb was requested, as the hero may have moved by the
        // time it arrives. The shared pointer keeps this handler until the explosion is over.
        bomb->GetComponent<Bomb>()->Init(position, {SharedFrom(this), &FindTask::HideEffect});
    };
    ObjectPool::Instance().AsyncGetObject(Bomb::kTemplate, Bomb::kTemplate, {this, light});

    Hero().isLock = false;
    Hero().ChangeState(StateType::nullState);
    // Control is given back only when the standing up has called back, not straight after the
    // crouch.
    Hero().BearControl(true, PlayerEntity::kCrouchUp, {this, [] { Hero().BearControl(false); }});
}

// The weapon

FindObjectTask::FindObjectTask(Shared<TaskConditionInfo> condition, Shared<FindObjectInfo> entry,
                               Shared<LevelProp> row) {
    conditionInfo = std::move(condition);
    findObjectInfo = std::move(entry);
    levelProp = std::move(row);
}

void FindObjectTask::DefaultStartFindTask() {
    prop_Weapon = Instantiate(findObjectInfo->prefab, levelProp->InitPos, Quat());
    // The weapon brings its own guide effect, so the stay shows on the prop and not on the shared
    // marker.
    guideEffect = prop_Weapon->GetComponent<GuideEffectEntity>();
    guideEffect->Init(0);
    const auto pickUp = [this] {
        prop_Weapon->Destroy();
        Report();
    };
    guideEffect->action = {this, pickUp};
    action += {this, &FindObjectTask::TakeWeapon};
}

void FindObjectTask::TakeWeapon() {
    prop_Weapon->Child(kGunChild)->SetActive(false);
    const auto guns = EquipManager::Instance().GetEquipTypeInfo(kWeapon)->GetBaseSubclass(subclass::kGun, kWeapon);
    const auto gun = guns->UpLevel(MakeShared<EquipInfos>(subclass::kGun, kWeapon, kGunQuality, kGunTier));
    // A hero who already has a weapon object keeps it in use; the save below happens either way.
    if (!Hero().weaponObject) EquipTools::ChangeEquipUse(nullptr, gun, kWeapon);
    EquipManager::Instance().SetEquipSave();
}

}  // namespace game
