/*
 * Counts how many socket thresholds the saved account level has reached, reading the level afresh
 * on each call.
 */
#include "equipment/model/include_mgr.h"

#include "playerdata/save/save_data_manager.h"

namespace game {

IncludeMgr& IncludeMgr::Instance() {
    static IncludeMgr instance;
    return instance;
}

int IncludeMgr::GetUnlockSlot() const {
    const int level = SaveDataManager::GetInt("UserLevel");
    // The comparison includes the threshold itself: level 60 meets 20 and 60 but not 100, which
    // gives 2.
    return static_cast<int>(std::ranges::count_if(UnlockLevel, [level](int needed) { return level >= needed; }));
}

}  // namespace game
