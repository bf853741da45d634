/*
 * Turns paid cultivation into experience on the current step and adds the step's bonuses to the
 * saved record once its need is met. An ordinary step then gives way to the next at once, while
 * one that ends its grade stays full until UpgradeAwakening is called. The current row is looked
 * up from the saved step id each time, so the record is the one source of progress. Balance and
 * unlock events lead back to RedPoint, which weighs the new amounts against that row.
 */
#include "progression/abilities/bizarrerie_ability_manager.h"

#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/red_points/red_point_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/unlocks/unlock_manager.h"

namespace game {

namespace {

constexpr int kIdBase = 100000;
constexpr int kIdsPerGrade = 1000;
constexpr int kMostUnits = 10;

}  // namespace

void BizarrerieAbilityManager::Init() {
    Object()->KeepAcrossScenes();
    bizarrerieData = Account().bizarrerieData;
    haveXP = bizarrerieData->haveXP();
    EventCenter::Addlistener(MyEventType::UserCultivation, this, &BizarrerieAbilityManager::OnCultivation);
    EventCenter::Addlistener(MyEventType::UserAwakenStone, this, &BizarrerieAbilityManager::OnAwakenStones);
    EventCenter::Addlistener(MyEventType::UnlockEvent, this, &BizarrerieAbilityManager::OnUnlock);
    // Sets the dots from the present balances, since the listeners only hear of later changes.
    RefreshRedPoints();
}

BizarrerieAbilityManager::Row BizarrerieAbilityManager::GetConfig() const {
    return ContentHelp::FindDicBizarrerieAbilityConfig(bizarrerieData->levelId());
}

bool BizarrerieAbilityManager::GetMayAwakening(const Row& config) const {
    return bizarrerieData->haveXP() >= config->upgradeNeed && config->EndsGrade();
}

int BizarrerieAbilityManager::GetMaxId() {
    int largest = 0;
    for (const auto& [id, row] : ContentManager::Instance().DicBizarrerieConfig) largest = std::max(largest, id);
    return largest;
}

int BizarrerieAbilityManager::GetAwakenLevel(int LevelId) const {
    // The id 102001 leaves 2001, and 2001 / 1000 is grade 2, so one whole grade of steps is
    // counted before the current step.
    const int grade = LevelId % kIdBase / kIdsPerGrade;
    const int step = BizarrerieAbilityConfig::StepOf(bizarrerieData->levelId());
    return (grade - 1) * BizarrerieAbilityConfig::kStepsPerGrade + step;
}

EquipLines BizarrerieAbilityManager::GetDataItemInfo() const {
    const auto line = [](int id, int value) {
        return EquipTools::GetEquipDataItem(id, DataItemType::Default, static_cast<float>(value));
    };
    return {line(attribute::kAtk, bizarrerieData->atk), line(attribute::kDefense, bizarrerieData->def),
            line(attribute::kHp, bizarrerieData->hp)};
}

void BizarrerieAbilityManager::Upgrade(bool general, int num) {
    const Row row = GetConfig();
    BizarrerieData& data = *bizarrerieData;
    data.SetHaveXP(data.haveXP() + (general ? 1 : num) * row->consume1);
    if (data.haveXP() >= row->upgradeNeed) {
        data.atk += row->atk;
        data.def += row->def;
        data.hp += row->hp;
        // This reads the experience just stored. A full step that ends its grade is left in place
        // with all its experience, which is what marks it as ready to awaken.
        if (!GetMayAwakening(row)) UpgradeAwakening();
    }
    data.SetData();
    EquipManager::Instance().UseAllInfoUpdate();
}

bool BizarrerieAbilityManager::Upgrades(const Row& config) {
    // The units are counted from the current row but priced from `config`, so the caller must pass
    // the current row.
    const int units = GetConsume();
    if (!Account().UseCultivation(units * config->consume1, true)) return false;
    Upgrade(false, units);
    return true;
}

int BizarrerieAbilityManager::GetConsume() const {
    const Row row = GetConfig();
    const int unit = row->consume1;
    if (unit <= 0) throw Error(Format("a unit of realm step {0} is worth nothing", row->Id));
    // Rounds up, so that a remainder still costs a whole unit: with a need of 95, 20 gathered and
    // a unit of 10, (95 - 20 + 9) / 10 gives 8.
    const int needed = (row->upgradeNeed - bizarrerieData->haveXP() + unit - 1) / unit;
    // With 35 cultivation and a unit of 10 this gives 3. With 5 it still gives 1, and the payment
    // in Upgrades then decides whether that is possible.
    return std::clamp(std::min(needed, Account().UserCultivation() / unit), 1, kMostUnits);
}

void BizarrerieAbilityManager::UpgradeAwakening() {
    const Row row = GetConfig();
    BizarrerieData& data = *bizarrerieData;
    // The end of a grade jumps to the first step of the next: if 101010 ends its grade, 101 + 1
    // gives 102001. Other steps just add 1.
    data.SetLevelId(row->EndsGrade() ? (row->Id / kIdsPerGrade + 1) * kIdsPerGrade + 1 : row->Id + 1);
    // The surplus carries over: 130 gathered against a need of 100 leaves 30. `row` was fetched
    // before the id changed, so the need is that of the step being left.
    data.SetHaveXP(data.haveXP() - row->upgradeNeed);
    // The new id must be stored by now, because GetAwakenLevel takes the grade from its argument
    // but the step from the record.
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kAwakening, GetAwakenLevel(data.levelId()),
                           false, false);
}

void BizarrerieAbilityManager::RedPoint(int num, bool isAwaken) {
    if (!UnlockManager::Instance().GetIsUnlock(unlock::kAbilityRealm)) return;
    const Row row = GetConfig();
    const bool awaitsAwakening = GetMayAwakening(row);
    RedPointManager& dots = RedPointManager::Instance();
    if (isAwaken) {
        // The last row can be full as well, so it is excluded here; GetMayAwakening does not check
        // for it.
        dots.SetPoint(RedPointPath::BizarrerieAwaken, awaitsAwakening && num >= row->consume2 && !GetIsMaxGrade());
    } else {
        dots.SetPoint(RedPointPath::BizarrerieAb, !awaitsAwakening && num >= row->consume1);
    }
}

void BizarrerieAbilityManager::RefreshRedPoints() {
    RedPoint(Account().UserCultivation(), false);
    RedPoint(Account().UserAwakenStone(), true);
}

void BizarrerieAbilityManager::OnUnlock(std::string key) {
    if (key == unlock::kAbilityRealm) RefreshRedPoints();
}

}  // namespace game
