#pragma once

#include "foundation/prelude.h"

namespace game {

/// What a placement places. A `Figure` is an enemy.
NAMED_ENUM(CreatType, Prop, Figure, AirWall, ActivityObject, FigureNpc);

/// When a placed NPC acts.
struct ExecuteBehaviors {
    void Describe(Fields& fields);

    std::string executeId;  ///< A task id and a behaviour's number: "Task3_1".
};

/// One placement.
class Creat {
public:
    static constexpr const char* kHideInCutscenes = "null";

    void Describe(Fields& fields);

    std::string Name;
    CreatType creatType = CreatType::Prop;
    int gamePropConfigId = 0;  ///< The prop table's row; for an enemy its wave, from 1.
    int killGroupsIndex = 0;
    int killObjectIndex = 0;
    std::string activateConditionId;  ///< The task at whose start it wakes.
    bool isHide = false;
    std::string hideConditionId = kHideInCutscenes;  ///< The task at whose start it goes.
    bool activeteIsLockHp = false;
    std::vector<ExecuteBehaviors> executeBehaviors;
};

/// The placements of one creation condition.
class CreatBatch {
public:
    void Describe(Fields& fields);

    std::vector<Shared<Creat>> creats;
};

/// The batches of a level's creation conditions.
class CreatInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Shared<CreatBatch>> creats;
};

}  // namespace game
