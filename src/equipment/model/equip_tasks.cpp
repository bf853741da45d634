/*
 * Checks the worn entries against the seven-day outfit tasks and broadcasts the tasks that are
 * met. Each public function supplies a test for a single entry, and ReportFulfilled counts the
 * entries that pass it. Nothing is remembered between calls, so a task that stays fulfilled is
 * broadcast again each time.
 */
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "equipment/model/include_mgr.h"
#include "foundation/events/event_center.h"
#include "foundation/tables/content_manager.h"
#include "playerdata/account/user_data_manager.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "progression/seven_days/activity_7_days_data.h"

namespace game::EquipTools {

namespace {

constexpr int kEntriesNeeded = 6;

/// Reports each task of that type whose target enough entries reach, jewel sockets included.
void ReportFulfilled(int taskType, bool (*fulfils)(const EquipUseInfo&, int target)) {
    if (Account().Activity7DaysData->m_IsActivity7DaysEnd) return;
    for (const auto& task : ContentManager::Instance().DicActivity7DaysConfig.Values()) {
        if (task->targetType != taskType) continue;
        const auto reaches = [&](const auto& entry) { return fulfils(*entry, task->targetLevel); };
        // Counted anew for each task because targets differ. With target 10, levels 12, 12, 12,
        // 12, 12 and 9 give five entries, and nothing is sent.
        if (std::ranges::count_if(EquipManager::Instance().contentSave->useEquip, reaches) >= kEntriesNeeded) {
            EventCenter::Broadcast(MyEventType::Activity7Days, taskType, task->targetLevel, false, false);
        }
    }
}

}  // namespace

void AchievementLevel(int /*value*/) {
    ReportFulfilled(seven_days_task::kOutfitLevel,
                    [](const EquipUseInfo& entry, int target) { return entry.level() >= target; });
}

void AchievementStar(int /*value*/) {
    ReportFulfilled(seven_days_task::kOutfitStars, [](const EquipUseInfo& entry, int target) {
        // Grades count from 0 and targets from 1: 25 stars are grade 2, which meets targets up to
        // 3.
        return GetStarGrade(entry.equipInfos->starLevel) + 1 >= target;
    });
}

void AchievementJu(int /*value*/) {
    ReportFulfilled(seven_days_task::kOutfitTier,
                    [](const EquipUseInfo& entry, int target) { return entry.equipInfos->jurisdiction >= target; });
}

void AchievementInlay() {
    ReportFulfilled(seven_days_task::kOutfitJewels, [](const EquipUseInfo& entry, int /*target*/) {
        // One jewel in an unlocked socket is enough. With no socket unlocked, the loop does not
        // run and the entry fails.
        for (int index = 0; index < IncludeMgr::Instance().GetUnlockSlot(); ++index) {
            if (EquipManager::Instance().GetSlotIncludeEquip(AllEquipType::Jewel, entry.allEquipType, index))
                return true;
        }
        return false;
    });
}

}  // namespace game::EquipTools
