/*
 * Claims achievements and keeps the red dots of their two tabs. A claim marks the tier, moves the
 * same achievement object on to the next tier, stores the record and then grants the prizes of the
 * tier just left. Claiming everything repeats this in passes, because a tier reached by moving on
 * may be claimable straight away.
 */
#include "progression/achievements/achievement_manager.h"

#include "equipment/model/equip_tools.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/achievements/achievent_config.h"
#include "progression/red_points/red_point_manager.h"

namespace game {

void AchievementManager::Init() {
    Object()->KeepAcrossScenes();
    achievementData = Account().achievementData;
}

std::vector<Shared<AchieventConfig>> AchievementManager::GetAchieventConfigs(int type) const {
    std::vector<Shared<AchieventConfig>> rows;
    for (const Shared<Achievement>& achievement : achievements()) {
        const Shared<AchieventConfig> row = AchievementData::StringIdToConfigId(achievement->id);
        if (row && row->aType == type) rows.push_back(row);
    }
    return rows;
}

std::vector<Shared<AchievementManager::Achievement>> AchievementManager::Claimable() const {
    // The list is a copy that shares its achievements with the record, so claims may go on while a
    // caller walks it.
    std::vector<Shared<Achievement>> waiting = achievements();
    std::erase_if(waiting,
                  [](const auto& ac) { return !ac->IsClaimable() || !AchievementData::StringIdToConfigId(ac->id); });
    return waiting;
}

void AchievementManager::Get(const Shared<Achievement>& ac) {
    // The claim is stored first: granting equipment or a fashion writes the save at once.
    const Shared<AchieventConfig> row = ContentHelp::FindDicAchieventConfig(ac->id);
    ac->SetIsGet(true);
    // Rewrites the id of `ac`, which is why the row was fetched beforehand; looked up afterwards,
    // it would grant the next tier's prizes.
    GetLater(ac);
    achievementData->SetData();
    row->Rewards().Grant("AchievementDialog");
}

bool AchievementManager::GetAward() {
    const std::vector<Shared<Achievement>> waiting = Claimable();
    for (const Shared<Achievement>& achievement : waiting) Get(achievement);
    return !waiting.empty();
}

// With targets of 10, 20 and 30 equal to their conditions and an amount of 25, the first pass
// claims 10, the second 20, and the third finds nothing. A chain's last tier stays marked as
// claimed, which ends its part.
void AchievementManager::GetAll() {
    while (GetAward()) continue;
    achievementData->SetData();
}

void AchievementManager::GetLater(const Shared<Achievement>& ac) {
    const int chain = ContentHelp::FindDicAchieventConfig(ac->id)->achiecentType;
    if (const Shared<AchieventConfig> next = AchievementData::GetMaxConfig(ac->id)) {
        ac->id = AchievementData::CreateId(next);
        // Where target and condition are equal the amount is a running total and is kept: 12 of 10
        // becomes 12 of 20. Otherwise, as with a target of 6 at condition 3, the next tier starts
        // from zero.
        if (next->targetNum != next->condition) ac->attainNum = 0;
        ac->isMay = ac->attainNum >= next->targetNum;
        // Reopens the claim for the new tier and stores the record. Without a next tier the mark
        // set by Get remains.
        ac->SetIsGet(false);
    }
    // Runs once the new id and amount are in place, and also when the chain has no further tier.
    GetEquipAchievement(chain);
}

void AchievementManager::GetEquipAchievement(int achievementKey) {
    if (achievementKey == achievement_chain::kOutfitLevel) EquipTools::AchievementLevel();
    if (achievementKey == achievement_chain::kOutfitTier) EquipTools::AchievementJu();
    if (achievementKey == achievement_chain::kOutfitStars) EquipTools::AchievementStar();
}

bool AchievementManager::IsMayGetAch() const {
    const std::vector<Shared<Achievement>> waiting = Claimable();
    const auto onFirstTab = std::ranges::count_if(
        waiting, [](const auto& ac) { return AchievementData::StringIdToConfigId(ac->id)->aType == 0; });
    RedPointManager::Instance().SetPoint(RedPointPath::Achievement0, onFirstTab > 0);
    // Fewer on the first tab than in total means that some wait on the second: 2 of 3 lights it, 3
    // of 3 does not.
    RedPointManager::Instance().SetPoint(RedPointPath::Achievement1, onFirstTab < Count(waiting));
    return !waiting.empty();
}

void AchievementManager::ActiveRedpoint(const std::string& id) {
    const Shared<AchieventConfig> row = AchievementData::StringIdToConfigId(id);
    if (!row) return;
    RedPointManager::Instance().ActivePoint(row->aType == 0 ? RedPointPath::Achievement0 : RedPointPath::Achievement1);
}

}  // namespace game
