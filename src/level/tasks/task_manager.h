#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// Holds the tasks of the running level.
class TaskManager : public BaseSinglton<TaskManager> {  // UNBUILT
public:
    void Init() override { Object()->KeepAcrossScenes(); }
    void GetLevelTask(int /*chapter*/, int /*level*/, Action<> action) { action(); }
    void GetTask(const std::string& /*taskID*/) {}

    Event<> finishEvent;
};

}  // namespace game
