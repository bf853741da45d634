/*
 * Keeps the player's equipment record, the summed attribute lines and the combat power in step.
 * Init reads the record, then loads the tables; OnConfigLoaded creates a starter record if none
 * was stored and only then subscribes to the events that re-evaluate red dots. Raising changeEquip
 * recomputes the totals through UseAllInfoUpdate and SetAllPower, then refreshes the dots.
 * SetEquipSave writes the record, and SaveOnceAfter folds the requests made inside it into one
 * write.
 */
#include "equipment/manager/equip_manager.h"

#include "engine/platform/preferences.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/list_search.h"
#include "foundation/events/event_center.h"
#include "level/dungeon/global_data.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/abilities/bizarrerie_ability_manager.h"
#include "progression/fashion/fashion_config.h"
#include "progression/fashion/fashion_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

namespace {

constexpr int kPowerChangeMessage = 3;

auto IsOfKind(AllEquipType kind) {
    return [kind](const Shared<EquipTypeInfo>& group) { return group->equipType == kind; };
}

}  // namespace

void EquipManager::Init() {
    Object()->KeepAcrossScenes();
    roleData.SetData(GlobalData::Instance().talentAttribute());
    equipContent = MakeShared<EquipContent>();
    // Read before the tables are loaded, because OnConfigLoaded takes a null record as a new
    // player.
    contentSave = SaveDataManager::GetObject<EquipContentSave>(EQUIP_KEY);
    equipContent->LoadData({this, &EquipManager::OnConfigLoaded});
    changeEquip += {this, &EquipManager::OnChangeEquip};
    EventCenter::Addlistener(MyEventType::FashionUnclok, this, &EquipManager::OnFashionUnlocked);
}

void EquipManager::OnConfigLoaded() {
    if (!contentSave) SetUpNewPlayer();
    EventCenter::Addlistener(MyEventType::UserMoney, this, &EquipManager::OnMoney);
    EventCenter::Addlistener(MyEventType::UserLevel, this, &EquipManager::OnLevel);
    EventCenter::Addlistener(MyEventType::UserGem, this, &EquipManager::OnGems);
    EventCenter::Addlistener(MyEventType::EnterMain, this, &EquipManager::OnEnterMain);
    EventCenter::Addlistener(MyEventType::GetEquip, this, &EquipManager::OnGetEquip);
    EventCenter::Addlistener(MyEventType::UnlockEvent, this, &EquipManager::OnUnlock);
    RefreshAllDots();
}

void EquipManager::SetUpNewPlayer() {
    static constexpr AllEquipType kWeapon = AllEquipType::Weapon;
    contentSave = MakeShared<EquipContentSave>();
    // One write, so that no record is ever stored without its weapon.
    SaveOnceAfter([this] {
        const Shared<BaseSubclassType> guns = GetEquipTypeInfo(kWeapon)->GetBaseSubclass(subclass::kGun, kWeapon);
        const Shared<EquipInfos> starter = guns->UpLevel(MakeShared<EquipInfos>(subclass::kGun, kWeapon, 1, 1));
        EquipTools::ChangeEquipUse(nullptr, starter, kWeapon);
        EquipTools::ChangeUse(contentSave->useEquip);
        SetEquipSave();
    });
    UseAllInfoUpdate();
}

void EquipManager::SetAllPower(float value) {
    // The first total, coming from 0, opens no message, and neither does a fall or a rise below 1:
    // from 100 to 100.6 is silent, from 100 to 101 is shown.
    if (allPower > 0 && value - allPower >= 1) {
        UIManager::OpenUIWindow("MessageWindow", nullptr, true,
                                {kPowerChangeMessage, RoundToInt(allPower), RoundToInt(value)});
    }
    // Stored before the broadcast, so a listener that calls AllPower() gets the new value.
    allPower = value;
    EventCenter::Broadcast(MyEventType::UserPowerChange, value);
}

void EquipManager::UseAllInfoUpdate() {
    const EquipLines worn = EquipTools::GetUseEquipAllInfo();
    const EquipLines fashions = FashionManager::Instance().GetWearingFashionEquipData();
    const EquipLines realm = BizarrerieAbilityManager::Instance().GetDataItemInfo();
    const EquipLines own = roleData.GetData();
    useAllInfo = worn;
    for (const EquipLines& more : {fashions, realm, own}) useAllInfo = EquipTools::AllDataItemSum(useAllInfo, more);
    SetAllPower(static_cast<float>(EquipTools::GetPowerValue(useAllInfo, true, false)));
}

EquipLines EquipManager::GetUseAllInfo() {
    // An empty sum counts as not yet computed. Filling it also goes through SetAllPower, so this
    // getter can broadcast UserPowerChange.
    if (useAllInfo.empty()) UseAllInfoUpdate();
    return CopyLines(useAllInfo);
}

Shared<EquipTypeInfo> EquipManager::GetEquipTypeInfo(AllEquipType allEquipType) {
    // The lookup can change the record: a missing kind is appended and returned, so callers get a
    // group in either case. That step asks for no save by itself.
    if (const auto kind = EquipTools::LastWhere(contentSave->equipTypeInfos, IsOfKind(allEquipType))) return kind;
    Log::Info(Format("装备类型{0}不存在,自动创建。", allEquipType));
    return AddKind(allEquipType);
}

void EquipManager::SetEquipTypeInfo(AllEquipType allEquipType) {
    if (std::ranges::any_of(contentSave->equipTypeInfos, IsOfKind(allEquipType))) {
        Log::Info(Format("装备类型{0}已存在。", allEquipType));
    } else {
        AddKind(allEquipType);
    }
}

Shared<EquipTypeInfo> EquipManager::AddKind(AllEquipType allEquipType) {
    const Shared<EquipTypeInfo> kind = MakeShared<EquipTypeInfo>();
    kind->equipType = allEquipType;
    contentSave->equipTypeInfos.push_back(kind);
    return kind;
}

void EquipManager::AddEquip(Shared<EquipInfos> infos, int num) {
    SaveOnceAfter([&] {
        const auto group = GetEquipTypeInfo(infos->equipType)->AddBaseSubclass(infos->subclassType, infos->equipType);
        for (int i = 0; i < num; ++i) group->AddEquipInfo(infos);
    });
}

void EquipManager::DelEquip(Shared<EquipInfos> equipInfos, bool isAll) {
    const Shared<EquipTypeInfo> kind = GetEquipTypeInfo(equipInfos->equipType);
    kind->GetBaseSubclass(equipInfos->subclassType, AllEquipType::Jewel)->RemoveEquipInfo(equipInfos, isAll);
}

void EquipManager::SetEquipSave() {
    // Inside SaveOnceAfter the request is only noted; the call made after the gathering clears the
    // note and writes.
    saveWanted = gatheringSaves;
    if (gatheringSaves) return;
    SaveDataManager::SetObject(EQUIP_KEY, contentSave);
    SaveDataManager::FocusSave();
}

void EquipManager::SaveOnceAfter(const std::function<void()>& changes) {
    // A nested call joins the outer one: its changes run directly, its save request is noted, and
    // an exception travels up to the outermost call, which does the writing.
    if (gatheringSaves) return changes();
    const Preferences::FlushScope oneWrite;
    std::exception_ptr failure;
    gatheringSaves = true;
    try {
        changes();
    } catch (...) {
        failure = std::current_exception();  // What was changed before it is still saved.
    }
    // Has to be cleared before SetEquipSave, which would otherwise note the request again and
    // write nothing. If no change asked for a save, none is made.
    gatheringSaves = false;
    if (saveWanted) SetEquipSave();
    if (failure) std::rethrow_exception(failure);
}

Shared<EquipTxt> EquipManager::GetConfigByIndex(const std::string& i) const {
    // Compares the row's own `strConfigIndex`, not the map's key, so a lookup walks the jewel rows
    // until one matches.
    for (const auto& [id, row] : equipContent->DicEquipConfig.At(subclass::kJewel)) {
        if (row->strConfigIndex == i) return row;
    }
    Log::Error("未知宝石: " + i);
    return nullptr;
}

Shared<EquipUseInfo> EquipManager::GetSlotIncludeEquip(AllEquipType equipType, AllEquipType includeWhere,
                                                       int slot) const {
    return EquipTools::GetEquipUseInfosByEquipTypeAndIncludeWhereAndSlot(equipType, includeWhere, EquipUseInfo::kSlotId,
                                                                         slot);
}

// Fashion lines are part of the sum, but the red dot rules do not read them, so the dots are left
// alone.
void EquipManager::OnFashionUnlocked(Shared<FashionConfig> /*fashion*/) { UseAllInfoUpdate(); }

void EquipManager::OnChangeEquip(Shared<EquipInfos> /*item*/) {
    UseAllInfoUpdate();
    RefreshAllDots();
}

}  // namespace game
