/*
 * Gives task handlers their shared means: the level's data, the report of their condition, and map
 * objects that are placed on request and later removed together.
 */
#include "level/tasks/task_function_base.h"

#include "foundation/assets/factory.h"
#include "foundation/pools/object_pool.h"
#include "level/data/level_data_manager.h"
#include "level/tasks/task_manager.h"

namespace game {

const LevelInfo& TaskFunctionBase::Level() { return *LevelDataManager::Instance().levelConfig->levelInfo; }

void TaskFunctionBase::Report() const { TaskManager::Instance().TaskNext(conditionInfo->TaskID(), 1); }

void TaskFunctionBase::Place(const std::string& name, Action<Ref<SceneObject>> placed) {
    const auto keep = [this, placed](Ref<SceneObject> object) {
        // Recorded before the caller receives it, so RemovePlaced can find it whatever the
        // callback does.
        placedObjects.push_back(object);
        placed(object);
    };
    Factory::Instance().CreateMapPrefab(name, ObjectPool::Instance().Object(), {this, keep});
}

void TaskFunctionBase::RemovePlaced() {
    // The list is emptied first, so a second call finds nothing.
    for (const Ref<SceneObject>& object : std::exchange(placedObjects, {})) {
        if (object) object->Destroy();
    }
}

}  // namespace game
