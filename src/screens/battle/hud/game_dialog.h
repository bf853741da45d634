#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class BaseBossEntity;
class BossHpItem;
class TaskSystem;
class TimerComponent;

/// What lies over a level in play: its place in the chapter, the objective, the waves, a big boss's health, the way
/// to the target and the pause button.
class GameDialog : public Component {
public:
    /// One level of the strip.
    struct LevelItem {
        explicit LevelItem(SceneObject& item);
        void UpdateUI(int id, int curr, bool isBoos) const;

        Ref<Image> bg;
        Ref<Image> boss;
        Ref<Text> txt;
    };

    /// Whether that task has an objective to show.
    static bool IsShowUI(const TaskSystem& task);

    void Describe(Fields& fields) override;
    void AfterShow();
    void AfterHide();
    void OnBtnClick(Ref<Button> btn);

    // The objective
    void rewardPrintInfo();
    /// The race clock, `time` seconds into the level.
    void TimePrintInfo(int time);
    void ShowInfo(const std::string& tipTxt, const std::string& levelTxt, float level, const std::string& nameTxt);
    /// Hides the objective.
    void ShowTaskTip();
    /// Points from the hero's position to the level's find target.
    void UpdateShowGuide(Vec3 playerPos);

    // Waves and bosses
    void SetWave(int current, int max);
    void SetWaveTimer(int sec);
    void HideWaveAndTime();
    void InitBossHpItem(Ref<BaseBossEntity> baseEntity, int id);
    void HideBossHpItem(Ref<BaseBossEntity> baseEntity);

    // Effects over the whole screen
    /// The hero has been hit.
    void PlayUIEffect();
    void CarAddSpeed();

    bool isGuideShow = true;

private:
    void Awake() override;
    void LateUpdate() override;
    void BindObjective(SceneObject& tip);
    void ShowDifficulty();
    void FillStrip(int curr);
    void OnTaskReceived();
    void StopRaceClock();

    Ref<SceneObject> carAddSpeedEffect;
    Ref<SceneObject> _tipEffect;
    Ref<ParticleSystem> carAddSpeed;
    Ref<BossHpItem> bossHpItem;
    Ref<SceneObject> _disGuideObj;
    Ref<Image> _disRotateImage;
    Ref<Text> _disRotateText;
    Ref<Image> _tipImage;
    Ref<Image> _tipTaskLevelImage;
    Ref<Text> _levelText;
    Ref<Text> _tipText;
    Ref<Text> _taskLevelText;
    Ref<Text> _nameText;
    Ref<SceneObject> _wt;  ///< The wave box.
    Ref<Text> _waveText;
    Ref<TimerComponent> _timeText;
    Ref<SceneObject> contentTrf;
    std::vector<LevelItem> levelItems;
    Ref<Button> _pauseBtn;
    Ref<SceneObject> FX_UI_shoushang_shanping;
    Ref<SceneObject> objLevel;
    std::vector<Ref<SceneObject>> difficultys;  ///< The marks for `Difficult` and `Nightmare`.
};

}  // namespace game
