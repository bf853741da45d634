/*
 * Keeps the battle overlay in step with the level. Awake looks up the widgets by path and must
 * have run before the other methods use them; AfterShow fills them and adds listeners that
 * AfterHide takes off again. The objective is written by ShowInfo, fed by rewardPrintInfo when an
 * amount changes and by TimePrintInfo when the level clock moves, both reading the TaskManager's
 * present task. LateUpdate refreshes the arrow to the target, while waves, boss health and effects
 * wait for calls from outside.
 */
#include "screens/battle/hud/game_dialog.h"

#include "actors/hero/player_entity.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/time/timer_component.h"
#include "foundation/util/tools.h"
#include "level/control/game_manager.h"
#include "level/data/level_data_manager.h"
#include "level/data/level_prop.h"
#include "level/loading/level_manager.h"
#include "level/tasks/task_manager.h"
#include "level/tasks/task_system.h"
#include "playerdata/account/user_data_manager.h"
#include "screens/battle/battle_texts.h"
#include "screens/battle/hud/boss_hp_item.h"
#include "screens/sprites.h"

namespace game {
namespace {

constexpr const char* kPassedLevel = "UIAssets/GamePanel/New/game_img_3_1.png";
constexpr const char* kComingLevel = "UIAssets/GamePanel/New/game_img_3_2.png";
constexpr const char* kCurrentLevel = "UIAssets/GamePanel/New/game_img_3_3.png";
constexpr float kCurrentLevelScale = 1.2f;
constexpr int kLevelsPerBoss = 10;
constexpr float kHitFlashSeconds = 0.8f;
constexpr float kSpeedUpSeconds = 2;
constexpr float kGuideHidesWithin = 12;

// Dereferences the config unchecked, so a level must have been loaded.
const LevelConfigData& Level() { return *LevelDataManager::Instance().levelConfig; }

bool StartsWith(const TaskSystem& task, std::string_view kind) {
    // A task is classified by the id of its first condition alone, so it needs at least one.
    return task.taskConditions.at(0).id.starts_with(kind);
}

std::string ObjectiveOf(const TaskSystem& task) { return Localised(text::kObjective) + Localised(task.caption); }

/// The strip has the current level in its middle, unless that would run past an end of the chapter.
int FirstLevelOfStrip(int curr) {
    // Levels 1 and 2 have no two levels before them, so the strip starts at 1.
    if (curr <= 2) return 1;
    const LevelManager& levels = LevelManager::Instance();
    // Counts the levels from the current one to the chapter's end, both included. Chapters count
    // from 1, the list from 0.
    const int remaining = Account().chapterDatas().at(levels.chapter - 1).chapterData.maxLevel + 1 - levels.level;
    // In a chapter of 20 levels, level 10 gives a start of 8. Level 19 has 2 remaining, so the
    // start moves back by one more, to 16; level 20 also gives 16, and five items then end exactly
    // at 20. A remainder of 0 is treated as 1.
    return curr - 2 + std::min((remaining == 0 ? 1 : remaining) - 3, 0);
}

/// The turn of an arrow that points up at rest. `away` leads from the target to the hero; its z is up the screen.
float ArrowAngle(Vec3 away) { return away.z < 0 ? away.x * 90 : -away.x * 90 - 180; }

// The task is bound to the effect, which it switches off again after `seconds`.
void ShowFor(Ref<SceneObject> effect, float seconds) {
    effect->SetActive(true);
    MyTimeManager::AddTimeTask(seconds, {effect, [effect] { effect->SetActive(false); }});
}

}  // namespace

REGISTER_COMPONENT(GameDialog);

GameDialog::LevelItem::LevelItem(SceneObject& item)
    : bg(item.GetComponent<Image>()), boss(item.At<Image>("Image")), txt(item.At<Text>("Text")) {}

void GameDialog::LevelItem::UpdateUI(int id, int curr, bool isBoos) const {
    txt->Object()->SetActive(!isBoos);
    txt->SetText(ToText(id));
    // With level 12 as the current one, 11 gets the passed picture and 13 the coming one.
    bg->SetSprite(LoadSprite(id == curr ? kCurrentLevel : id < curr ? kPassedLevel : kComingLevel));
    bg->Object()->SetLocalScale(Vec3(id == curr ? kCurrentLevelScale : 1));
    boss->Object()->SetActive(isBoos);
}

void GameDialog::Describe(Fields& fields) {
    fields("objLevel", objLevel);
    fields("difficultys", difficultys);
    fields("isGuideShow", isGuideShow);
}

void GameDialog::Awake() {
    SceneObject& area = *Object()->At("BackGround/Area");
    carAddSpeedEffect = area.At("Bg/FX_UI_car_jiasu");
    carAddSpeed = carAddSpeedEffect->At<ParticleSystem>("FX_UI_car_jiasu_lizi");
    FX_UI_shoushang_shanping = Object()->At("FX_UI_shoushang_shanping");
    bossHpItem = area.At<BossHpItem>("BossHpContent");
    _disGuideObj = area.At("Guide");
    _disRotateImage = _disGuideObj->At<Image>("Ring/Image");
    _disRotateText = _disGuideObj->At<Text>("Text");
    BindObjective(*area.At("Tip"));

    _wt = area.At("Level/WT");
    _waveText = _wt->At<Text>("Group/txt_wave");
    _timeText = _wt->At<TimerComponent>("Group/txt_time");
    HideWaveAndTime();
    contentTrf = area.At("Level/Contents");
    // The children set the length of the strip, and their order is the order of its levels.
    for (const Ref<SceneObject>& item : contentTrf->Children()) levelItems.emplace_back(*item);

    _pauseBtn = area.At<Button>("PauseBtn");
    _pauseBtn->onClick += {this, [this] { OnBtnClick(_pauseBtn); }};
    // Unlike the listeners of AfterShow, this one stays on while the dialog is hidden.
    TaskManager::Instance().getEvent += {this, [this](auto&&...) { OnTaskReceived(); }};
}

void GameDialog::BindObjective(SceneObject& tip) {
    _tipImage = tip.GetComponent<Image>();
    _tipEffect = tip.At("FX_UI_renwu_shuaxin");
    // Shows chapter and level, such as "2-5"; the progress of the task goes to `_taskLevelText`.
    _levelText = tip.At<Text>("Left/Text");
    _tipTaskLevelImage = tip.At<Image>("Right/Level/Image");
    _tipText = tip.At<Text>("Right/TipText");
    _taskLevelText = tip.At<Text>("Right/levelText");
    _nameText = tip.At<Text>("Right/NumText");
}

void GameDialog::AfterShow() {
    ShowDifficulty();
    EventCenter::Addlistener(MyEventType::PlayerBearAttack, this, &GameDialog::PlayUIEffect);
    TaskManager::Instance().nowAmountAction += {this, &GameDialog::rewardPrintInfo};
    _timeText->ClearPause();
    _tipImage->Object()->SetActive(true);
    // A stand-by objective, which remains until a task with something to show replaces it.
    ShowInfo(Localised(text::kFindTheWay), "", 0, Localised(text::kObjectiveCount));
    // Picks up a task that was handed out before the dialog was shown.
    OnTaskReceived();

    const int curr = Level().levelConfigTable->level;
    _levelText->SetText(Format("{0}-{1}", LevelManager::Instance().chapter, curr));
    // Passing no boss hides the bar whichever boss it last showed.
    bossHpItem->Hide(nullptr);

    // Buff levels and a level numbered 0 have no place in the strip.
    const bool hasStrip = Level().levelInfo->levelType != LevelType::Buff && curr != 0;
    contentTrf->Parent()->SetActive(hasStrip);
    if (!hasStrip) return;
    FillStrip(curr);
    // A fashion trial has no pause button; GameProgressUIWindow shows its `objReturn` under the
    // same condition.
    const bool isTrial = LevelManager::Instance().IsFashionShow();
    objLevel->SetActive(!isTrial);
    _pauseBtn->Object()->SetActive(!isTrial);
}

void GameDialog::AfterHide() {
    ShowTaskTip();
    HideWaveAndTime();  // A run that is given up never ends its kill task.
    StopRaceClock();
    // Taking the listeners off here keeps a dialog that is shown again from handling each event
    // twice.
    EventCenter::Removelistener(MyEventType::PlayerBearAttack, this, &GameDialog::PlayUIEffect);
    TaskManager::Instance().nowAmountAction -= {this, &GameDialog::rewardPrintInfo};
}

void GameDialog::ShowDifficulty() {
    const LevelDifficulty difficulty = LevelManager::Instance().difficulty;
    // On any other difficulty both marks are off. The list must hold at least two objects, in this
    // order.
    difficultys.at(0)->SetActive(difficulty == LevelDifficulty::Difficult);
    difficultys.at(1)->SetActive(difficulty == LevelDifficulty::Nightmare);
}

// Numbers the items upwards from the computed start; each tenth level, such as 10 or 20, gets the
// boss picture in place of its number.
void GameDialog::FillStrip(int curr) {
    int id = FirstLevelOfStrip(curr);
    for (const LevelItem& item : levelItems) {
        item.UpdateUI(id, curr, id % kLevelsPerBoss == 0);
        ++id;
    }
}

void GameDialog::OnBtnClick(Ref<Button>) {
    PlayClick();
    const Ref<GameManager> level = GameManager::Instance();
    // The click sounds in any case, but the game pauses only while the joystick is both enabled
    // and activated.
    if (level && level->joystick->IsEnabled() && level->joystick->IsActivated()) level->PauseGame();
}

// The objective

bool GameDialog::IsShowUI(const TaskSystem& task) {
    // Tasks of other kinds are passed over, which leaves the previous objective standing.
    return StartsWith(task, "Find") || StartsWith(task, "Kill") || StartsWith(task, "Surpass");
}

void GameDialog::OnTaskReceived() {
    const Shared<TaskSystem> task = TaskManager::Instance().presentTask;
    const Ref<GameManager> level = GameManager::Instance();
    if (!level || !task || !IsShowUI(*task)) return;
    rewardPrintInfo();
    _tipEffect->SetActive(false);  // Its clip plays whenever it is shown.
    _tipEffect->SetActive(true);
    // Unsubscribes first, so that a second task does not leave TimePrintInfo subscribed twice.
    StopRaceClock();
    level->gameTimeInfo->action += {this, &GameDialog::TimePrintInfo};
    // Called once right away: a "Surpass" task shows its time without waiting for the clock to
    // move, over the amount just written by rewardPrintInfo, and any other kind drops the
    // subscription again.
    TimePrintInfo(level->gameTimeInfo->gameTimeInfo);
}

void GameDialog::rewardPrintInfo() {
    const Shared<TaskSystem> task = TaskManager::Instance().presentTask;
    if (!task || !IsShowUI(*task)) return;
    const TaskCondition& goal = task->taskConditions.at(0);
    // The floor of 1 prevents a division by zero. 3 out of 4 fills the picture to 0.75.
    const float done = static_cast<float>(goal.nowAmount) / static_cast<float>(std::max(goal.targetAmount, 1));
    ShowInfo(ObjectiveOf(*task), Format("{0}/{1}", goal.nowAmount, goal.targetAmount), done,
             Localised(text::kObjectiveCount));
}

void GameDialog::TimePrintInfo(int time) {
    const Shared<TaskSystem> task = TaskManager::Instance().presentTask;
    // The clock unsubscribes itself once the present task is no longer a race, so it cannot
    // overwrite the next objective.
    if (!task || !StartsWith(*task, "Surpass")) return StopRaceClock();
    const int allowed = Level().levelInfo->gameTime;
    // With 60 seconds allowed and 45 gone, a quarter is left and the text is made from 15 seconds.
    // The text stops at 0 when the time is exceeded.
    const float left = 1 - static_cast<float>(time) / static_cast<float>(std::max(allowed, 1));
    ShowInfo(ObjectiveOf(*task), Tools::UpdateTime(std::max(allowed - time, 0)), left, Localised(text::kObjectiveTime));
}

void GameDialog::StopRaceClock() {
    // The clock belongs to the level, so without a level there is nothing to unsubscribe from.
    if (const auto level = GameManager::Instance()) level->gameTimeInfo->action -= {this, &GameDialog::TimePrintInfo};
}

// `levelTxt` is the progress in words, such as "3/4", and `level` is the same as a share for the
// picture's fill.
void GameDialog::ShowInfo(const std::string& tipTxt, const std::string& levelTxt, float level,
                          const std::string& nameTxt) {
    _tipText->SetText(tipTxt);
    _taskLevelText->SetText(levelTxt);
    _nameText->SetText(nameTxt + ":");
    _tipTaskLevelImage->SetFillAmount(level);
}

// The objective stays hidden until the next AfterShow.
void GameDialog::ShowTaskTip() { _tipImage->Object()->SetActive(false); }

void GameDialog::LateUpdate() {
    const Ref<GameManager> level = GameManager::Instance();
    // Also guards UpdateShowGuide, which uses the GameManager without checking it.
    if (!level || !level->playerEntity) return _disGuideObj->SetActive(false);
    UpdateShowGuide(level->playerEntity->Object()->Position());
}

void GameDialog::UpdateShowGuide(Vec3 playerPos) {
    const Shared<LevelProp> target = GameManager::Instance()->findTarget;
    const Ref<Camera> camera = Camera::Main();
    const bool isOnFoot = GameManager::Instance()->gameMode == GameMode::RoleMode;  // A road leads only one way.
    if (!isGuideShow || !isOnFoot || !target || !camera) return _disGuideObj->SetActive(false);

    // Measured to the edge of the target's own range: 50 away from InitPos with a Distance of 10
    // counts as 40. The guide then vanishes at 22 from InitPos, where 12 are left.
    const float distance = Distance(playerPos, target->InitPos) - target->Distance;
    _disGuideObj->SetActive(distance > kGuideHidesWithin);
    // Inside the target's range the distance is negative, hence the floor at 0.
    _disRotateText->SetText(ToText(std::max(distance, 0.f), "0") + "m");
    // Streets run along x and roads along z, so the way is taken as the camera sees it.
    const Quat toScreen = Euler(0, -camera->Object()->EulerAngles().y, 0);
    // Height is removed before normalising, so that a target above or below the hero does not
    // shorten the direction on the ground.
    const Vec3 away = toScreen * Normalized(WithY(playerPos - target->InitPos, 0));
    // If the hero is straight below the target on screen, `away` is (0, 0, -1) and the arrow stays
    // upright at 0. Straight above it gives -180, which points down; to its right gives -270, a
    // quarter turn to the left.
    _disRotateImage->Object()->SetLocalEulerAngles({0, 0, ArrowAngle(away)});
}

// Waves and bosses

void GameDialog::SetWave(int current, int max) {
    // Each of the two setters shows the box, so they work in either order and one alone is enough.
    _wt->SetActive(true);
    _waveText->SetText(Format("{0}/{1}", current, max));
}

void GameDialog::SetWaveTimer(int sec) {
    _wt->SetActive(true);
    _timeText->StartTimer(static_cast<float>(sec));
}

void GameDialog::HideWaveAndTime() { _wt->SetActive(false); }

void GameDialog::InitBossHpItem(Ref<BaseBossEntity> baseEntity, int id) { bossHpItem->Init(baseEntity, id); }

void GameDialog::HideBossHpItem(Ref<BaseBossEntity> baseEntity) { bossHpItem->Hide(baseEntity); }

// Effects

void GameDialog::PlayUIEffect() {
    // Further hits during a flash are ignored, so it neither restarts nor gathers more timers.
    if (!FX_UI_shoushang_shanping->IsActiveSelf()) ShowFor(FX_UI_shoushang_shanping, kHitFlashSeconds);
}

void GameDialog::CarAddSpeed() {
    // The particles lie under this object, so it is activated before they are played.
    ShowFor(carAddSpeedEffect, kSpeedUpSeconds);
    carAddSpeed->Play();
}

}  // namespace game
