#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// The saved progress towards one goal: a task of the seven-day event, or an achievement.
class GoalProgress {
public:
    void Describe(Fields& fields) {
        fields("id", id);
        fields("isMay", isMay);
        fields("attainNum", attainNum);
        fields("isGet", isGet);
    }

    bool IsMay() const { return isMay; }
    int AttainNum() const { return attainNum; }
    bool IsGet() const { return isGet == 1; }
    bool IsClaimable() const { return isMay && !IsGet(); }
    /// Adds to the progress, or replaces it.
    void Report(int num, bool isAdd) { attainNum = isAdd ? attainNum + num : num; }

    std::string id;      ///< Its key in the table.
    bool isMay = false;  ///< The target has been reached.
    int attainNum = 0;
    int isGet = 0;  ///< 1 once the reward is claimed.
};

}  // namespace game
