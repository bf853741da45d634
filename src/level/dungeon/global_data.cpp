/*
 * Keeps two separate things: talent levels, which live in the saved record and are turned into
 * bonuses and costs on demand, and the progress of the current dungeon, which lives only in
 * memory. Buying a level raises both that talent's level and a shared count, and the costs are
 * worked out from the count alone. For the dungeon, each kill is counted and decides whether the
 * next wave comes or the run ends.
 */
#include "level/dungeon/global_data.h"

#include <cmath>

#include "foundation/events/event_center.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/content_manager.h"
#include "level/control/game_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/talents/talent_config.h"

namespace game {

namespace {

constexpr const char* kCountKey = "AddTalentCount";

std::string LevelKey(int talentId) { return Format("OneTalentLevel_{0}", talentId); }

/// By talent id.
constexpr float TalentAttributeBonus::*kBonusOfTalent[] = {
    &TalentAttributeBonus::attackBonus,   &TalentAttributeBonus::goldsBonus,
    &TalentAttributeBonus::CriticalBonus, &TalentAttributeBonus::defendBonus,
    &TalentAttributeBonus::harmDerate,    &TalentAttributeBonus::CriticalDamageBonus,
    &TalentAttributeBonus::lifeBonus,     &TalentAttributeBonus::bloodSuckingBonus,
    &TalentAttributeBonus::damageBonus,   &TalentAttributeBonus::avoidBonus,
};

}  // namespace

TalentAttributeBonus GlobalData::talentAttribute() {
    for (int id = 0; const auto bonus : kBonusOfTalent) {
        const Shared<TalentConfig> row = ContentHelp::FindTalentContent(id);
        const auto level = static_cast<float>(GetTalentLevel(id++));
        // A row with an initial value of 5 and 2 per level gives 11 at level 3. The initial value
        // counts even at level 0. The table needs rows for ids 0 to 9.
        _talentAttribute.*bonus = static_cast<float>(row->initValue) + row->addValue * level;
    }
    return _talentAttribute;
}

int GlobalData::GetTalentLevel(int talentId) const { return SaveDataManager::GetInt(LevelKey(talentId)); }

int GlobalData::AddTalentCount() const { return SaveDataManager::GetInt(kCountKey); }

void GlobalData::SetAddTalentCount(int value) { SaveDataManager::SetInt(kCountKey, value); }

void GlobalData::AddTalentLevel(int talentId) {
    SaveDataManager::SetInt(LevelKey(talentId), GetTalentLevel(talentId) + 1);
    SetAddTalentCount(AddTalentCount() + 1);
}

// Read GetAllCostOfTalen before this if the spent energy matters, as the count is gone afterwards.
// The loop expects talent ids to run from 0 without gaps.
void GlobalData::ResetTalentLevel() {
    SetAddTalentCount(0);
    const int talents = ContentManager::Instance().DicTalentConfig.Size();
    for (int id = 0; id < talents; ++id) SaveDataManager::SetInt(LevelKey(id), 0);
}

int GlobalData::GetAllCostOfTalen() const {
    const int count = std::max(AddTalentCount(), 0);
    // The sum of the single prices: three levels cost 200 + 400 + 600, and 200 * 3 * 4 / 2 is
    // 1200.
    return _baseCost * count * (count + 1) / 2;
}

int GlobalData::GetBossProperty(int baseValue) const {
    const auto base = static_cast<float>(baseValue);
    // At level 1 the growth is 0 and the value stays as it is. At level 5 it is 4 to the power
    // 1.5, or 8, so 100 becomes 100 + 80 * 8 = 740. Levels below 1 would give no number.
    const float growth = std::pow(static_cast<float>(Account().UserLevel() - 1), _costPowerNum);
    return TruncateToInt(base + base * _costFactor * growth);
}

void GlobalData::CheckFubenProgress() {
    // With 6 enemies in each of 5 waves, kills 6, 12, 18 and 24 each bring a wave, and kill 30
    // ends the run here, before `curWaveCount` is raised again. A plan of zeros also ends here, so
    // the remainder below never divides by zero.
    if (++curKillNum >= curFubenCfg.waveNum * curFubenCfg.everyWaveNum) {
        EventCenter::Broadcast(MyEventType::GameOver);
        isFuben = false;
    } else if (curKillNum % curFubenCfg.everyWaveNum == 0 && ++curWaveCount < curFubenCfg.waveNum) {
        GameManager::Instance()->LoadFubenEnemy();
    }
}

void GlobalData::Reset() {
    curKillNum = 0;
    curWaveCount = 0;
}

}  // namespace game
