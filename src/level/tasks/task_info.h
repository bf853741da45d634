#pragma once

#include "foundation/prelude.h"

namespace engine {
class Timeline;
}

namespace game {

/// The kinds of condition. Their names make up the conditions' ids.
NAMED_ENUM(TaskType, Animation, KillBoss, Find_Girl, Find, Dialogue, Find_Weapon, Kill_Boss01, Convoy, Create, Purchase,
           Kill_Boss02, Behavior, Listening, Surpass);

/// One condition of a task, as the level describes it.
class TaskConditionInfo {
public:
    void Describe(Fields& fields);

    /// Such as "KillBoss_1".
    static std::string GetTaskID(TaskType type, int index) { return Format("{0}_{1}", type, index); }
    /// `taskID`, which is formed from the kind and the index unless the level gives one.
    const std::string& TaskID();

    int KillInfoIndex() const { return index; }
    int FindInfoIndex() const { return index; }
    int CreateIndex() const { return index; }
    int ConvoyObjectIndex() const { return index; }
    int DialogueIndex() const { return index; }
    int ListeningIndex() const { return index; }

    TaskType taskType = TaskType::Animation;
    int index = 0;  ///< Which entry of the kind's level data it uses, from 1.
    int conditionTargetAmount = 1;
    Ref<SceneObject> animationPrefab;
    Shared<Timeline> playable;  ///< Moves the camera during a cutscene.
    bool isCreat = true;        ///< A kill condition without it brings in no enemies.
    Action<> endAction;         ///< Run by the camera when the cutscene ends.
    std::string taskID;
};

/// One entry of a level's task list. It is complete when all its conditions are.
class TaskInfo {
public:
    void Describe(Fields& fields);

    std::string taskId;  ///< Names the saved flag of a once-only task.
    std::string taskName;
    std::string caption;  ///< The objective, for the HUD.
    std::string rewardID = "Reward1";
    int rewardAmount = 1;
    bool isFirstActivate = false;  ///< Once done, it is skipped for good.
    std::vector<Shared<TaskConditionInfo>> taskConditions;
};

}  // namespace game
