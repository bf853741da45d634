#pragma once

#include "../level_fixture.h"
#include "actors/enemies/base_boss_entity.h"
#include "combat/damage/damage_manager.h"
#include "engine/scene/scenes.h"
#include "foundation/tables/content_manager.h"
#include "level/data/level_prop.h"
#include "level/tasks/kill_info.h"
#include "level/tasks/task_manager.h"

namespace game::testing {

/// The first level, with a task list that the test writes and a hero who neither shoots nor dies.
class TaskFixture : public LevelFixture {
protected:
    /// A task that never ends, for the end of a list that should not win the level.
    static constexpr const char* kEndless = "{taskType: Kill_Boss01, index: 1}";

    /// A task for each text of conditions. `fields` are those of a `LevelInfo`, `groups` the kill groups.
    void Play(const std::vector<std::string>& tasks, const std::string& fields = {}, const std::string& groups = "[]") {
        options.debug = true;
        Do("start 1 1 0");
        std::string yaml = "class: LevelInfo\n" + fields + "\n_taskList:\n";
        for (const std::string& conditions : tasks) yaml += "  - {taskConditions: [" + conditions + "]}\n";
        Assets::Define("Test/Level", yaml);
        Assets::Define("Test/Kills", "class: KillInfo\nkillGroups: " + groups);

        const Shared<LevelInfo> written = Assets::Load<LevelInfo>("Test/Level");
        written->mapGroupsInfo = Data().levelConfig->levelInfo->mapGroupsInfo;
        Data().levelConfig->levelInfo = written;
        Data().levelConfig->m_killInfo = Assets::Load<KillInfo>("Test/Kills");
        // The first task's handlers have yet to start.
        Tasks().dictionary["Task1"] = Tasks().presentTask = MakeShared<TaskSystem>("Task1", *written->_taskList.at(0));
        session->RunFrames(3);
        Hero().sightRange = Hero().atkRange = 0;
        Hero().isLockHp = true;
    }

    static void AddProp(int id, Vec3 place, float distance, std::string path = {}) {
        const auto row = MakeShared<LevelProp>();
        row->InitPos = row->centrePos = place;
        row->Distance = distance;
        row->PropPath = std::move(path);
        ContentManager::Instance().DicLevelPropContents[id] = row;
    }

    static TaskManager& Tasks() { return TaskManager::Instance(); }
    static std::string Present() { return Tasks().presentTask ? Tasks().presentTask->taskID : "none"; }
    static void MoveHeroTo(Vec3 place) { Level().playerEntity->Object()->SetPosition(place); }
    static void Kill(Ref<BaseBossEntity> enemy) {
        DamageManager::TransmitDamage(Level().playerEntity, enemy, {.damage = 1e7f});
    }
    static void KillAll() {
        for (const Ref<BaseBossEntity>& enemy : std::vector(Level().allBossList)) Kill(enemy);
    }

    void Wait(float seconds) { session->RunFrames(RoundToInt(seconds * 60)); }
    bool Shows(const std::string& text) { return HasText(Do("look").Get("texts").Dump(), text); }

    /// How often the event, which has no payload, is broadcast from now on.
    Shared<int> CountOf(MyEventType event) {
        const auto count = MakeShared<int>(0);
        EventCenter::Addlistener(event, this, [count] { ++*count; });
        return count;
    }
};

}  // namespace game::testing
