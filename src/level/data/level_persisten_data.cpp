/*
 * Keeps the hero's health, revives and experience in the save data, so that each level can pick up
 * where the last one ended. A run starts or continues in ForLevel, and the setters write through
 * at once. Task flags are separate entries that a new run does not clear here.
 */
#include "level/data/level_persisten_data.h"

#include "level/experience/xp_info.h"
#include "level/loading/level_manager.h"
#include "level/tasks/task_info.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/save/save_data_manager.h"

namespace game {

namespace {

// The difficulty is not part of the key, so a task done on one difficulty counts as done on the
// others.
std::string TaskKey(const TaskInfo& task, const LevelManager& levels) {
    return Format("Chapter_{0}_Level_{1}_Task_{2}", levels.chapter, levels.level, task.taskId);
}

}  // namespace

void LevelPlayerInfo::Describe(Fields& fields) {
    fields("hp", hp);
    fields("resurgence", resurgence);
    fields("videoResurgence", videoResurgence);
    fields("fMaxHP", fMaxHP);
}

// Passes itself as the fallback. The result may be another object, so callers must use it and not
// this one.
Shared<LevelPlayerInfo> LevelPlayerInfo::GetData() { return SaveDataManager::GetObject(kSaveKey, SharedFrom(this)); }

void LevelPlayerInfo::SetData() { SaveDataManager::SetObject(kSaveKey, SharedFrom(this)); }

Shared<LevelPersistenData> LevelPersistenData::ForLevel(int level) {
    auto run = MakeShared<LevelPersistenData>();
    run->xpInfo = MakeShared<XPInfo>();
    run->playerInfo = MakeShared<LevelPlayerInfo>();
    // Level 2 and up continue from the stored records; 0 and 1 overwrite them with fresh ones.
    if (level > 1) {
        run->xpInfo = run->xpInfo->GetData();
        run->playerInfo = run->playerInfo->GetData();
    } else {
        const float fullHealth = UserDataManager::GetUserData().maxHP;
        run->xpInfo->SetData();
        // Each of these two setters stores the whole record, so the second leaves health, maximum
        // and fresh revives all saved.
        run->playerInfo->SetHP(fullHealth);
        run->playerInfo->SetMaxHP(fullHealth);
    }
    return run;
}

void LevelPersistenData::Describe(Fields& fields) {
    fields("xpInfo", xpInfo);
    fields("playerInfo", playerInfo);
}

void LevelPersistenData::SetData() const {
    xpInfo->SetData();
    playerInfo->SetData();
}

bool LevelPersistenData::GetLevelTaskState(const TaskInfo& taskInfo, const LevelManager& level) {
    return SaveDataManager::GetBool(TaskKey(taskInfo, level));
}

void LevelPersistenData::SetLevelTaskState(const TaskInfo& taskInfo, const LevelManager& level) {
    SaveDataManager::SetBool(TaskKey(taskInfo, level), true);
}

}  // namespace game
