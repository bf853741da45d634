/*
 * Brings in the waves of one kill group and reports the condition once the fight is over.
 * StartTask either creates all waves or calls NextWave, which creates one and starts the countdown
 * to the next. Each enemy goes from CreateBossEntity through WaitShow into a list shared by its
 * wave, and WakeWave releases the wave when that list is full. OnEnemyDeath then completes the
 * task or books the death, which can bring the next wave early.
 */
#include "level/tasks/kill_task.h"

#include "actors/enemies/base_boss_entity.h"
#include "actors/enemies/boss_entity_factory.h"
#include "combat/effects/effect_manager.h"
#include "foundation/tables/content_help.h"
#include "foundation/tables/game_config_assets.h"
#include "foundation/time/my_time_manager.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/loading/level_manager.h"
#include "level/tasks/kill_info.h"
#include "screens/battle/hud/game_dialog.h"
#include "screens/battle/hud/game_progress_ui_window.h"

namespace game {

namespace {

constexpr float kModelDelay = 0.25f;  ///< From the appearance effect to the model.
constexpr float kWakeDelay = 0.5f;    ///< From the model to being ready.

/// Nothing in the tutorial.
Ref<GameDialog> Hud() {
    const Ref<GameProgressUIWindow> window = GameProgressUIWindow::Instance();
    return window ? window->gameDialog : nullptr;
}

}  // namespace

// Gives a reference into the level's run data, so callers write through it. Its value is also the
// index of the next wave.
int& KillTask::CurrentWaveIndex() { return LevelDataManager::Instance().levelEphemeral->killWave; }

int KillTask::WaveCount() const { return Count(killGroup->killObjects); }

void KillTask::StartTask(Shared<TaskConditionInfo> info) {
    if (!info->isCreat) return;
    conditionInfo = info;
    CurrentWaveIndex() = 0;
    const Shared<KillInfo> killInfo = LevelDataManager::Instance().levelConfig->killInfo();
    Log::Info("击杀任务类型处理");
    Log::Info(Format("获取一群敌人：{0}总群数：{1}", info->KillInfoIndex(), Count(killInfo->killGroups)));
    // The index counts from 1, so 1 picks the first group; at() throws for one that is out of
    // range.
    killGroup = killInfo->killGroups.at(info->KillInfoIndex() - 1);
    EventCenter::Addlistener(MyEventType::GamePause, this, &KillTask::OnGamePause);
    EventCenter::Addlistener(MyEventType::EnemyDeath, this, &KillTask::OnEnemyDeath);

    if (!killGroup->isAllCreate) return NextWave();
    for (int i = 0; i < WaveCount(); ++i) CreateWaveKillObject(killGroup->killObjects.at(i), i);
    // With three waves this is 3: IsFightOver can then hold, and any later NextWave returns at
    // once.
    CurrentWaveIndex() = WaveCount();
}

void KillTask::OnTaskDestory() {
    Clear();
    // Clear leaves the appearance countdowns alone, so those still running are stopped here.
    for (const Shared<TimeManager>& timer : std::exchange(waitTimes, {})) MyTimeManager::RemoveTimer(timer);
}

void KillTask::NextWave() {
    // When BookDeath calls early, the old countdown is still running and would bring a further
    // wave too soon.
    MyTimeManager::RemoveTimer(std::exchange(nextWaveTimer, nullptr));
    const int wave = CurrentWaveIndex();
    if (wave >= WaveCount() || LevelManager::Instance().HasRunEnded()) return;
    Log::Info(Format("敌人：准备出第{0}波，总共{1}波。", wave, WaveCount()));
    CreateWaveKillObject(killGroup->killObjects.at(wave), wave);
    ++CurrentWaveIndex();

    const float interval = GameConfigAssets::Instance().killTaskWaveTimeSpace;
    UpdateUI(wave, interval);
    // Also started after the last wave, where it runs out into the early return above.
    nextWaveTimer = StartCountdown(interval, {this, &KillTask::NextWave});
}

void KillTask::UpdateUI(int waveIndex, float timeToNext) const {
    const Ref<GameDialog> hud = Hud();
    if (!hud) return;
    if (WaveCount() < 2) return hud->HideWaveAndTime();
    hud->SetWave(waveIndex + 1, WaveCount());
    // waveIndex counts from 0: for the last of three waves 2 + 1 equals 3, and the timer is set to
    // 0. Otherwise fractions of a second are cut off.
    hud->SetWaveTimer(waveIndex + 1 == WaveCount() ? 0 : static_cast<int>(timeToNext));
}

void KillTask::CreateWaveKillObject(Shared<KillWave> wave, int waveIndex) {
    Log::Info("增加：" + wave->name);
    bossDic.Add(wave->name, {});
    // An empty wave would never fill the list below, so counting it as appearing would keep
    // IsFightOver false for good. The countdown alone leads on from it.
    if (wave->killObjects.empty()) return;
    // Throws for a level without a row, before any enemy would run into that.
    ContentHelp::FindLevelBossEnhaceInfoContent(LevelManager::Instance().level);

    ++appearingWaves;
    // Shared by the callbacks of the whole wave, whose enemies become ready at different times.
    // The last one, say the third of three, wakes them all.
    const auto ready = MakeShared<std::vector<Enemy>>();
    const auto onReady = [this, wave, ready](Enemy enemy) {
        bossDic[wave->name].push_back(enemy->Object());
        ready->push_back(enemy);
        if (ready->size() == wave->killObjects.size()) WakeWave(*ready);
    };
    for (const Shared<KillObject>& killObject : wave->killObjects) {
        // BookDeath finds the wave through this number, so it is set before the enemy is created.
        killObject->WaveIndex = waveIndex;
        Log::Info("准备生成一个boss：" + killObject->BossPrefabPath());
        CreateBossEntity(killObject, wave->isPlayCrateFX, {this, onReady});
    }
}

void KillTask::CreateBossEntity(Shared<KillObject> killObject, bool isPlayCrateFX, Action<Enemy> complete) {
    const auto onCreated = [=, this](Enemy enemy) {
        // The enemy stays inactive until WakeWave. With the appearance effect, its model and bar
        // are hidden as well, so that the effect comes before them.
        enemy->SetIsActivate(false);
        if (isPlayCrateFX) {
            enemy->model->SetActive(false);
            enemy->SetIsShowFigureInfo(false);
        }
        const Action<> show(this, [=, this] { WaitShow(enemy, isPlayCrateFX, complete); });
        if (killObject->waitActiveTime > 0) return Wait(killObject->waitActiveTime, show);
        show();
    };
    BossEntityFactory::CreateBossEntity(killObject->BossPrefabPath(), {.KillObject = killObject}, {this, onCreated});
}

void KillTask::WaitShow(Enemy enemy, bool isPlayCrateFX, Action<Enemy> complete) {
    if (isPlayCrateFX) EffectManager::PlayEffect(GameConfigAssets::Instance().createEnemyEffectInfo, enemy->Object());
    // Both delays run with or without the effect. An enemy with a waitActiveTime of 2 is ready
    // after 2 + 0.25 + 0.5 = 2.75 seconds of unpaused countdown.
    Wait(kModelDelay, [=, this] {
        enemy->model->SetActive(true);
        Wait(kWakeDelay, [=] { complete(enemy); });
    });
}

void KillTask::WakeWave(const std::vector<Enemy>& enemies) {
    // From here on the boss list keeps IsFightOver false, so the enemies enter it in the same call
    // that ends their appearing.
    --appearingWaves;
    for (const Enemy& enemy : enemies) {
        GameManager::Instance()->allBossList.push_back(enemy);
        enemy->SetIsActivate(true);
        enemy->SetIsShowFigureInfo(true);
    }
}

Shared<TimeManager> KillTask::StartCountdown(float seconds, Action<> action) {
    const Shared<TimeManager> timer = MyTimeManager::AddTimeTask(seconds, {this, [action] { action(); }}, true);
    // OnGamePause reaches only the timers that exist when the pause changes, so one started during
    // a pause must be halted here.
    timer->SetTimeScale(GameManager::Instance()->IsThisPausing() ? 0 : 1);
    return timer;
}

void KillTask::Wait(float seconds, Action<> action) {
    // Each new wait sweeps out the finished timers, which keeps the list from growing through the
    // fight.
    std::erase_if(waitTimes, [](const Shared<TimeManager>& timer) { return !timer->isRuning; });
    waitTimes.push_back(StartCountdown(seconds, std::move(action)));
}

void KillTask::OnEnemyDeath(Enemy boss) {
    // The dead enemy leaves the list first, because IsFightOver needs it empty. The fight is
    // judged before BookDeath, which may bring in another wave.
    RemoveFirst(GameManager::Instance()->allBossList, boss);
    if (IsFightOver()) TaskComplete(boss);
    BookDeath(boss);
    const Ref<GameDialog> hud = Hud();
    if (hud && boss->GetBossInfo()->hPShowID > 0) hud->HideBossHpItem(boss);
}

// An empty boss list is not enough: it is also empty between waves, and while enemies are being
// created or are still appearing.
bool KillTask::IsFightOver() const {
    const GameManager& level = *GameManager::Instance();
    return level.allBossList.empty() && level.OnCreatingBossCount <= 0 && CurrentWaveIndex() >= WaveCount() &&
           appearingWaves == 0;
}

void KillTask::BookDeath(Enemy boss) {
    // Summoned and placed enemies belong to no wave of this group.
    if (!boss->killObject || boss->killObject->WaveIndex >= WaveCount()) return;
    const int wave = boss->killObject->WaveIndex;
    const std::string& name = killGroup->killObjects.at(wave)->name;
    std::vector<Ref<SceneObject>>* living = bossDic.Find(name);
    if (!living || !RemoveFirst(*living, boss->Object()) || !living->empty()) return;

    Log::Info(Format("移除第{0}波所有敌人，名字:{1}", wave, boss->Object()->Name()));
    bossDic.Remove(name);
    // Only the end of the latest wave calls the next one early. With two waves brought in, the end
    // of wave 1 does so, while the end of wave 0 leaves the countdown running.
    if (CurrentWaveIndex() == wave + 1) NextWave();
}

void KillTask::TaskComplete(Enemy boss) {
    GameManager::Instance()->PropFlyToPlayer();
    // Comes before the report, so that this task no longer hears events which the report sets off.
    Clear();
    Report();
    EventCenter::Broadcast(MyEventType::KillTaskComplete, boss);
}

void KillTask::Clear() {
    // The group is set just before the listeners are added; without it there is nothing to undo.
    if (!killGroup) return;
    if (const Ref<GameDialog> hud = Hud()) hud->HideWaveAndTime();
    MyTimeManager::RemoveTimer(std::exchange(nextWaveTimer, nullptr));
    EventCenter::Removelistener(MyEventType::GamePause, this, &KillTask::OnGamePause);
    EventCenter::Removelistener(MyEventType::EnemyDeath, this, &KillTask::OnEnemyDeath);
}

void KillTask::OnGamePause(bool paused) {
    const float scale = paused ? 0 : 1;
    if (nextWaveTimer) nextWaveTimer->SetTimeScale(scale);
    for (const Shared<TimeManager>& timer : waitTimes) timer->SetTimeScale(scale);
}

}  // namespace game
