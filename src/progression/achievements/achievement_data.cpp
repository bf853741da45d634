/*
 * Keeps the progress of the achievement chains and finds their tiers in the table. An id such as
 * "20_3" is a tier's condition followed by its chain, and is also the key of its table row.
 * Progress comes in by event or direct call, and `isMay` is raised once the tier's target is met;
 * later progress does not lower it. The repair methods bring stored ids back in line with the
 * table, using the same search for neighbouring tiers.
 */
#include "progression/achievements/achievement_data.h"

#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "foundation/util/method_extend.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/achievements/achievent_config.h"

namespace game {

namespace {

int ConditionOf(const std::string& id) { return ParseInt(Split(id, '_').at(0)); }
int ChainOf(const std::string& id) { return ParseInt(Split(id, '_').at(1)); }

/// The closest tier of the id's chain: above it for `direction` 1, below it for -1.
Shared<AchieventConfig> Neighbour(const std::string& id, int direction) {
    const int chain = ChainOf(id);
    const int condition = ConditionOf(id);
    // Multiplying by the direction turns both searches into one for the smallest positive
    // distance. From condition 20 among 10, 20 and 40, direction 1 gives -10, 0 and 20 and picks
    // 40, while -1 gives 10, 0 and -20 and picks 10.
    const auto distance = [&](const Shared<AchieventConfig>& row) { return (row->condition - condition) * direction; };
    Shared<AchieventConfig> closest;
    for (const auto& [key, row] : ContentManager::Instance().DicAchieventConfig) {
        // A distance of zero is the tier itself, and a negative one lies on the wrong side.
        if (row->achiecentType != chain || distance(row) <= 0) continue;
        if (!closest || distance(row) < distance(closest)) closest = row;
    }
    return closest;
}

}  // namespace

void AchievementData::Achievement::SetIsGet(bool value) {
    isGet = value ? 1 : 0;
    // An achievement holds no link to its owner, so the whole record is stored through the
    // account.
    Account().achievementData->SetData();
}

int AchievementData::GetLevelDiffId(LevelDifficulty difficulty) {
    using namespace achievement_chain;
    if (difficulty == LevelDifficulty::Nightmare) return kNightmareLevels;
    return difficulty == LevelDifficulty::Difficult ? kHardLevels : kNormalLevels;
}

void AchievementData::Describe(Fields& fields) { fields("achievements", achievements); }

void AchievementData::Init() {
    if (achievements.empty()) {
        int chain = 0;
        for (const auto& [key, row] : ContentManager::Instance().DicAchieventConfig) {
            // `exchange` returns the previous row's chain, so a row is added just where the chain
            // changes: chains 1, 1, 2 add the first and third rows. This needs the rows of a chain
            // to lie together in the table, with the starting tier first.
            if (std::exchange(chain, row->achiecentType) != row->achiecentType) AddAchievements(CreateId(row));
        }
    }
    EventCenter::Addlistener(MyEventType::Achievement, this, &AchievementData::OnProgress);
}

void AchievementData::UpdateAchievement(int type, int num, bool isAdd, bool typeAdd) {
    for (const Shared<Achievement>& achievement : achievements) {
        const Shared<AchieventConfig> row = StringIdToConfigId(achievement->id);
        if (!row || row->achiecentType != type) continue;
        achievement->Report(num, isAdd);
        // A tier that had already met its target still takes the report, but does not count as the
        // one that `typeAdd` stops at.
        if (achievement->isMay) continue;
        achievement->isMay = achievement->attainNum >= row->targetNum;
        // With `typeAdd` the report ends at the first tier that was still open, whether or not it
        // has now met its target.
        if (typeAdd) break;
    }
    SetData();
}

void AchievementData::UpdateAchievement(int type, const std::vector<AchievementInfo>& infos) {
    for (const Shared<Achievement>& achievement : achievements) {
        const Shared<AchieventConfig> row = StringIdToConfigId(achievement->id);
        if (!row || row->achiecentType != type) continue;
        // The first entry that reaches the tier's condition wins, so the list should rise by
        // `con`: with entries for 10 and 20, a condition of 15 takes the amount for 20.
        const auto info = std::ranges::find_if(infos, [&](AchievementInfo each) { return each.con >= row->condition; });
        if (info == infos.end()) continue;
        // The amount is replaced and may fall, but `isMay` stays set once earned.
        achievement->attainNum = info->num;
        if (info->num >= row->targetNum) achievement->isMay = true;
    }
    SetData();
}

Shared<AchievementData::Achievement> AchievementData::GetAchievement(const std::string& id) const {
    return Find(achievements, [&id](const auto& achievement) { return achievement->id == id; });
}

// Neither looks for a duplicate nor stores the record; both are left to the caller.
Shared<AchievementData::Achievement> AchievementData::AddAchievements(const std::string& id) {
    achievements.push_back(MakeShared<Achievement>());
    achievements.back()->id = id;
    return achievements.back();
}

// Only the chain of `config` matters, so a row that has since been passed still leads to the
// current one. The result is null if the chain has no achievement or its id has left the table.
Shared<AchieventConfig> AchievementData::GetMaxData(const Shared<AchieventConfig>& config) const {
    const auto current =
        Find(achievements, [&](const auto& each) { return ChainOf(each->id) == config->achiecentType; });
    return current ? StringIdToConfigId(current->id) : nullptr;
}

std::string AchievementData::CreateId(const Shared<AchieventConfig>& config) {
    return Format("{0}_{1}", config->condition, config->achiecentType);
}

Shared<AchieventConfig> AchievementData::StringIdToConfigId(const std::string& id) {
    return ContentManager::Instance().DicAchieventConfig.ValueOr(id);
}

Shared<AchieventConfig> AchievementData::GetMaxConfig(const std::string& id) { return Neighbour(id, 1); }

Shared<AchieventConfig> AchievementData::GetConfigIdNext(const std::string& id, bool& isNext) {
    const Shared<AchieventConfig> above = Neighbour(id, 1);
    const Shared<AchieventConfig> row = above ? above : Neighbour(id, -1);
    // This is also true when no neighbour exists at all, so callers must test the returned row
    // before relying on it.
    isNext = above || !row;
    if (row) {
        Log::Info(Format("旧任务id：{0}，新任务id：{1}_{2}", id, row->achiecentType, row->condition));
    } else {
        Log::Error(Format("查找任务配置出错，没有发现大于或小于的配置：{0}", id));
    }
    return row;
}

void AchievementData::GetNowAchievent() {
    // Walks a copy, because replacing a claimed tier changes the list. The copied pointers still
    // lead to the stored achievements, so edits to them count.
    for (const Shared<Achievement>& achievement : std::vector(achievements)) {
        if (!StringIdToConfigId(achievement->id)) {
            MoveToNearestTier(*achievement);
            continue;
        }
        const Shared<AchieventConfig> next = GetMaxConfig(achievement->id);
        if (!next) continue;
        const bool reachesNext = achievement->attainNum >= next->targetNum;
        if (!achievement->isMay) {
            achievement->isMay = reachesNext;
        } else if (achievement->IsGet()) {
            // A claimed tier gives way to a fresh, unclaimed successor that keeps the amount. One
            // call moves a chain by one tier at most, and a claimed top tier stays.
            RemoveFirst(achievements, achievement);
            const Shared<Achievement> successor = AddAchievements(CreateId(next));
            successor->attainNum = achievement->attainNum;
            successor->isMay = reachesNext;
        }
    }
    SetData();
}

void AchievementData::MoveToNearestTier(Achievement& achievement) {
    bool isNext = false;
    const Shared<AchieventConfig> row = GetConfigIdNext(achievement.id, isNext);
    if (!row) return;
    achievement.id = CreateId(row);
    // After a move down the flags are kept, so a claimed reward cannot be claimed again on the
    // lower tier. A move up is judged against the new target and opens the claim anew.
    if (!isNext) return;
    achievement.isMay = achievement.attainNum >= row->targetNum;
    achievement.isGet = 0;
}

void AchievementData::VerifyRemoveAchievement() {
    OrderedMap<int, Shared<Achievement>> lowestByChain;
    for (const Shared<Achievement>& achievement : achievements) {
        // A chain met for the first time yields an empty pointer here, which the next line fills.
        // Of two equal conditions the earlier entry is kept.
        Shared<Achievement>& lowest = lowestByChain[ChainOf(achievement->id)];
        if (!lowest || ConditionOf(achievement->id) < ConditionOf(lowest->id)) lowest = achievement;
    }
    // The shorter list stays in memory until SetData next runs.
    achievements = lowestByChain.Values();
}

}  // namespace game
