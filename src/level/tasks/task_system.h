#pragma once

#include "foundation/prelude.h"

namespace game {

/// The progress of one condition.
struct TaskCondition {  // UNBUILT
    std::string id;
    int nowAmount = 0;
    int targetAmount = 0;
};

class TaskEventArgs {  // UNBUILT
public:
    std::string taskID;
};

/// The live record of one task.
class TaskSystem {  // UNBUILT
public:
    std::string caption;
    std::vector<TaskCondition> taskConditions;
};

}  // namespace game
