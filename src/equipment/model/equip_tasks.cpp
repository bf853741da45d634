#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_data.h"

namespace game::EquipTools {

namespace {

constexpr int kLevelTask = 3;
constexpr int kStarTask = 4;
constexpr int kTierTask = 9;
constexpr int kEntriesNeeded = 6;

/// Reports each task of that type whose target enough entries reach, jewel sockets included.
void ReportFulfilled(int taskType, int (*progressOf)(const EquipUseInfo&)) {
    if (Account().Activity7DaysData->m_IsActivity7DaysEnd) return;
    for (const auto& task : ContentManager::Instance().DicActivity7DaysConfig.Values()) {
        if (task->targetType != taskType) continue;
        const auto reaches = [&](const auto& entry) { return progressOf(*entry) >= task->targetLevel; };
        if (std::ranges::count_if(EquipManager::Instance().contentSave->useEquip, reaches) >= kEntriesNeeded) {
            EventCenter::Broadcast(MyEventType::Activity7Days, taskType, task->targetLevel, false, false);
        }
    }
}

}  // namespace

void AchievementLevel(int /*value*/) {
    ReportFulfilled(kLevelTask, [](const EquipUseInfo& entry) { return entry.level(); });
}

void AchievementStar(int /*value*/) {
    ReportFulfilled(kStarTask, [](const EquipUseInfo& entry) { return GetStarGrade(entry.equipInfos->starLevel) + 1; });
}

void AchievementJu(int /*value*/) {
    ReportFulfilled(kTierTask, [](const EquipUseInfo& entry) { return entry.equipInfos->jurisdiction; });
}

}  // namespace game::EquipTools
