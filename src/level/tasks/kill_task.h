#pragma once

#include "level/tasks/task_function_base.h"

namespace game {

class BaseBossEntity;
class KillGroup;
class KillObject;
class KillWave;
class TimeManager;

/// Brings in a group's waves, on a timer or as soon as the latest is wiped out, and reports when no enemy is left.
class KillTask : public TaskFunctionBase {
public:
    using TaskFunctionBase::StartTask;
    void StartTask(Shared<TaskConditionInfo> info) override;
    void OnTaskDestory() override;

private:
    using Enemy = Ref<BaseBossEntity>;

    /// The number of waves brought in so far.
    static int& CurrentWaveIndex();
    int WaveCount() const;

    void NextWave();
    void UpdateUI(int waveIndex, float timeToNext) const;
    void CreateWaveKillObject(Shared<KillWave> wave, int waveIndex);
    void CreateBossEntity(Shared<KillObject> killObject, bool isPlayCrateFX, Action<Enemy> complete);
    void WaitShow(Enemy enemy, bool isPlayCrateFX, Action<Enemy> complete);
    void WakeWave(const std::vector<Enemy>& enemies);
    /// A countdown that stands still during a pause.
    Shared<TimeManager> StartCountdown(float seconds, Action<> action);
    void Wait(float seconds, Action<> action);

    void OnEnemyDeath(Enemy boss);
    bool IsFightOver() const;
    void BookDeath(Enemy boss);
    void TaskComplete(Enemy boss);
    void Clear();
    void OnGamePause(bool paused);

    Shared<KillGroup> killGroup;
    OrderedMap<std::string, std::vector<Ref<SceneObject>>> bossDic;  ///< The living enemies, by their wave's name.
    Shared<TimeManager> nextWaveTimer;
    std::vector<Shared<TimeManager>> waitTimes;
    int appearingWaves = 0;
};

}  // namespace game
