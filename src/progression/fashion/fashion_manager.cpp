/*
 * Keeps one saved record of the skins that are owned, worn and not looked at yet, and derives from
 * it the sorted lists per type, the summed bonuses, the red points and the text of a timed
 * discount. Init has to load the record before it is queried, as the getters dereference it
 * unchecked. Wearing goes through SetFasion, which can put on a skin for trial only; SaveSaveData
 * then keeps the trial out of what it stores. Unlocking marks the bonus sum as stale, and the next
 * request rebuilds it. Listeners hear of changes through EventCenter.
 */
#include "progression/fashion/fashion_manager.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "foundation/time/time_stamp_timer_manager.h"
#include "foundation/util/method_extend.h"
#include "playerdata/save/save_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {

namespace {

// Offsets added to a row's `sort`, where the lowest comes first. With a sort of 3, a worn skin
// ranks -9997, an owned one -997 and any other 3. Owned rows stay ahead of the rest only while
// sort values lie less than 1000 apart.
constexpr int kWornRank = -10000;
constexpr int kOwnedRank = -1000;

bool IsFeatureOpen() { return UnlockManager::Instance().GetIsUnlock(unlock::kFashion); }

// Bullets without a skin slot give nullopt, and GetWraringWeaponType then keeps the weapon type
// that it was given.
std::optional<FashionType> SlotOf(BulletType bullet) {
    switch (bullet) {
        case BulletType::Ordinary: return FashionType::Gun;
        case BulletType::Lightning: return FashionType::Light;
        case BulletType::Boomerang: return FashionType::Boomerang;
        default: return std::nullopt;
    }
}

}  // namespace

// wornBeforeTrial is left out on purpose: it only matters while the game runs, and SaveSaveData
// folds it into `wears` before storing.
void FashionSaveData::Describe(Fields& fields) {
    fields("wears", wears);
    fields("owners", owners);
    fields("redPoints", redPoints);
    fields("isShowFashion", isShowFashion);
    fields("StartTime", StartTime);
    fields("isBuyOFFFashionStart", isBuyOFFFashionStart);
    fields("isBuyOFFFashionEnd", isBuyOFFFashionEnd);
}

// Set-up

void FashionManager::Init() {
    for (const auto& [id, config] : ContentManager::Instance().DicFashionConfig) {
        m_configDic[config->type].push_back(config);
    }
    m_dataListUpdateFlag = true;
    LoadRecord();
    DropUnknownFashions();
    for (const auto& [type, configs] : m_configDic) Sort(type);
    SumBonuses();
    RelightRedPoints();
}

void FashionManager::LoadRecord() {
    m_saveData = SaveDataManager::GetObject<FashionSaveData>(SaveKey);
    if (m_saveData) return;
    m_saveData = MakeShared<FashionSaveData>();
    SaveSaveData();
}

void FashionManager::DropUnknownFashions() {
    // A copy, because the loop erases from the live list. It also serves afterwards to tell
    // whether anything was dropped and a save is due.
    const std::vector<int> owned = m_saveData->owners;
    for (const int id : owned) {
        if (GetConfig(id)) continue;
        Log::Error(Format("[FashionManager] unknow id:{0}", id));
        // A slot that wore the dropped skin falls back to 0, which means nothing worn.
        std::replace(m_saveData->wears.begin(), m_saveData->wears.end(), id, 0);
        std::erase(m_saveData->owners, id);
        std::erase(m_saveData->redPoints, id);
    }
    if (owned != m_saveData->owners) SaveSaveData();
}

// Trials are swapped out for the moment of storing. If a slot wears 9 on trial over a saved 5, the
// record is handed over with 5, and memory shows 9 again before the change is broadcast, so
// listeners still see the trial.
void FashionManager::SaveSaveData() {
    auto& wears = m_saveData->wears;
    const auto withTrials = wears;
    for (int slot = 0; slot < FashionSaveData::kSlots; ++slot) {
        wears.at(slot) = m_saveData->wornBeforeTrial.at(slot).value_or(wears.at(slot));
    }
    SaveDataManager::SetObject(SaveKey, m_saveData);
    wears = withTrials;

    EventCenter::Broadcast(MyEventType::FashionSaveDataChange);
    SaveDataManager::FocusSave();
}

// The table

Shared<FashionConfig> FashionManager::GetConfig(int id) const {
    try {
        return ContentManager::FindContent(id, ContentManager::Instance().DicFashionConfig);
    } catch (const Error& error) {
        Log::Error(error.what());
        return nullptr;
    }
}

// The reference leads to the manager's own list, which Sort reorders in place. Whoever keeps it
// sees its order change on the next unlock or change of wear.
const FashionManager::Configs& FashionManager::GetFashionConfigs(FashionType type) const {
    if (!m_configDic.contains(type)) throw Error(Format("Not Found Type Config Type:{0}", type));
    return m_configDic.at(type);
}

FashionType FashionManager::GetWeaponToFashionType(const std::string& subclassType) {
    if (subclassType == "Boomerang") return FashionType::Boomerang;
    if (subclassType == "Lightning") return FashionType::Light;
    if (subclassType == "Gun") return FashionType::Gun;
    throw Error("what subclassType:" + subclassType);
}

void FashionManager::Sort(FashionType type) {
    if (!m_configDic.contains(type)) return;
    // A skin on trial counts as worn here, even if it is not owned, since the id comes from the
    // live slot. Rows of equal rank keep their earlier order.
    std::ranges::stable_sort(m_configDic.at(type), {}, [this, type](const Shared<FashionConfig>& config) {
        if (config->Id == GetWearingFashionID(type)) return kWornRank + config->sort;
        return (IsHasFashion(config->Id) ? kOwnedRank : 0) + config->sort;
    });
}

// Owning

void FashionManager::UnlockFasion(int id) {
    if (IsHasFashion(id)) return;
    // Looked up directly and not through GetConfig: an unknown id throws here, before the record
    // has been touched.
    const Shared<FashionConfig> config = ContentManager::FindContent(id, ContentManager::Instance().DicFashionConfig);
    m_saveData->owners.push_back(id);
    m_dataListUpdateFlag = true;
    Sort(config->type);
    // This also saves the new owner, as SetRedpointId stores the whole record once the id joins
    // the unseen list.
    SetRedpointId(config, true);
    EventCenter::Broadcast(MyEventType::FashionUnclok, config);
}

const EquipLines& FashionManager::GetWearingFashionEquipData() {
    SumBonuses();
    return m_dataList;
}

// Does the work only when the flag is up, so it is cheap to call on each request. UnlockFasion
// raises the flag; wearing does not, because the sum covers all owned skins.
void FashionManager::SumBonuses() {
    if (!m_dataListUpdateFlag) return;
    m_dataList.clear();
    for (const int id : m_saveData->owners) {
        if (id == 0) continue;
        const Shared<FashionConfig> config = GetConfig(id);
        for (int index = 0; index < FashionConfig::kBonusCount; ++index) {
            const Shared<EquipDataItem> bonus = config->Bonus(index);
            if (!bonus) continue;
            if (const auto sum = Find(m_dataList, [&](const auto& line) { return line->Id() == bonus->Id(); })) {
                sum->value += bonus->value;
            } else {
                m_dataList.push_back(bonus);
            }
        }
    }
    m_dataListUpdateFlag = false;
}

std::string FashionManager::GetRedPointPath(const Shared<FashionConfig>& config) {
    return Format("Equip.Fashion.{0}.{1}", static_cast<int>(config->type), config->Id);
}

void FashionManager::SetRedpointId(const Shared<FashionConfig>& config, bool active) {
    std::vector<int>& unseen = m_saveData->redPoints;
    // Asking for the state that already holds returns early, which avoids a duplicate id and a
    // needless write.
    if (Contains(unseen, config->Id) == active) return;
    if (active) {
        unseen.push_back(config->Id);
        // While the feature is locked the id is only recorded. RelightRedPoints lights its point
        // in a later Init, once the feature is open.
        if (IsFeatureOpen()) RedPointManager::Instance().ActivePoint(GetRedPointPath(config));
    } else {
        RemoveFirst(unseen, config->Id);
        RedPointManager::Instance().UnActivePoint(GetRedPointPath(config));
    }
    SaveSaveData();
}

void FashionManager::RelightRedPoints() const {
    if (m_saveData->redPoints.empty() || !IsFeatureOpen()) return;
    for (const int id : m_saveData->redPoints) {
        if (const auto config = GetConfig(id)) RedPointManager::Instance().ActivePoint(GetRedPointPath(config));
    }
}

// Wearing

Shared<FashionConfig> FashionManager::GetWearingFashionConfig(FashionType typd) const {
    return GetConfig(GetWearingFashionID(typd));
}

// Gives the model of the worn skin even while fashions are hidden; IsWearing is the check that
// takes both into account.
std::string FashionManager::GetWearingFashionModelName(FashionType type) const {
    return GetWearingFashionID(type) == 0 ? std::string() : GetWearingFashionConfig(type)->modePath;
}

WeaponType FashionManager::GetWraringWeaponType(EquipToPlayerInfo toPlayerInfo) const {
    const std::optional<FashionType> slot = SlotOf(toPlayerInfo.bulletType);
    return slot && IsWearing(*slot) ? GetWearingFashionConfig(*slot)->weaponType : toPlayerInfo.weaponType;
}

void FashionManager::SetFasion(FashionType type, int id, bool bSave) {
    const int slot = static_cast<int>(type);
    std::optional<int>& beforeTrial = m_saveData->wornBeforeTrial.at(slot);
    if (bSave) {
        beforeTrial.reset();
    } else if (!beforeTrial) {
        beforeTrial = m_saveData->wears.at(slot);
    }
    m_saveData->wears.at(slot) = id;
    // Sorted before the broadcast, so that a listener which reads the list again finds the new
    // skin in front.
    Sort(type);
    EventCenter::Broadcast(MyEventType::FashionWearChange);
    if (bSave) SaveSaveData();
}

// Hiding leaves the worn ids alone, so showing fashions again brings the same skins back.
void FashionManager::SetIsShowFashion(bool value) {
    if (value == IsShowFashion()) return;
    m_saveData->isShowFashion = value;
    SaveSaveData();
    EventCenter::Broadcast(value ? MyEventType::FashionWearChange : MyEventType::FashionWearPreviewReset);
}

// The discount

void FashionManager::SetBuyOFFFashionStart() {
    // The start flag is saved and is not cleared here, so a second call cannot push StartTime
    // forward and lengthen the offer.
    if (GetBuyOFFFashionStart()) return;
    m_saveData->StartTime = TimeStampTimerManager::GetTimeStamp();
    m_saveData->isBuyOFFFashionStart = true;
    SaveSaveData();
    EventCenter::Broadcast(MyEventType::BuyOFFFashionStart);
}

void FashionManager::SetBuyOFFFashionEnd() {
    EventCenter::Broadcast(MyEventType::BuyOFFFashionEnd);
    m_saveData->isBuyOFFFashionEnd = true;
    SaveSaveData();
}

void FashionManager::Update() {
    if (GetIsBuyOFFFashionEnd() || !GetBuyOFFFashionStart()) {
        m_FashionOFF_CountDown = "0";
        return;
    }
    // Adds up frame time, so that the text is rebuilt about once a second and not each frame. As
    // _time begins at 0.9, the first text comes after about a tenth of a second.
    _time += Time::Delta();
    if (_time < 1) return;
    _time = 0;
    // Counted from the saved start, so the time runs on while the game is closed. An offer begun
    // 3600 seconds ago has 43200 - 3600 = 39600 seconds left.
    const std::int64_t left = m_saveData->StartTime + kDiscountSeconds - TimeStampTimerManager::GetTimeStamp();
    if (left <= 0) return SetBuyOFFFashionEnd();
    m_FashionOFF_CountDown = TimeStampTimerManager::GetCountdownString(left);
}

}  // namespace game
