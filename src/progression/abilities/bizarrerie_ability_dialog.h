#pragma once

#include "engine/animation/tween.h"
#include "progression/abilities/bizarrerie_ability_config.h"
#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace game {

/// The screen of the ability realm: the hero among the markers of the grade's steps, and the ways to advance.
class BizarrerieAbilityDialog : public Component {
public:
    /// Nothing until its window has been made.
    static Ref<BizarrerieAbilityDialog> Instance() { return instance; }

    /// Refreshes everything.
    void AfterShow();
    void OnBtnClick(Ref<Button> btn);
    /// Tries to awaken, with that many percentage points added to the chance. False if the stones are short.
    bool OnClickAwakeningBtn(int addJiLv);
    /// The chance to awaken without potions, in percent.
    int CurrentJiLv() const { return m_CurrentJiLv; }

private:
    /// A statistic: what has been gathered, and what this step adds.
    struct DataInfo {
        Ref<Text> valueText;
        Ref<Text> addValueText;
    };

    /// The marker of a step.
    struct EffectInfo {
        Ref<SceneObject> point1;  ///< Its look while it lies ahead.
        Ref<SceneObject> point2;  ///< Its look once reached.
        Ref<SceneObject> line;    ///< To the next marker, if there is one.
        Ref<SceneObject> bright;  ///< The flash as it is reached.
    };

    void Awake() override;
    void FindLists();
    Ref<Button> Wire(std::string_view path);

    void RedPoint();
    void ShowStats() const;
    void ShowActions();
    void ShowAwakeningTerms();
    void SetCurrentJiLv(int percent);
    /// Moves the bar to the share `f`, and counts its number up to `end`.
    void Energy(float f, int end);
    void ShowEnergy(int have) const;
    void UpdateEffect();
    void PlayEffect(const std::string& name, Vec3 position) const;

    static inline Ref<BizarrerieAbilityDialog> instance;

    Ref<SceneObject> effect;
    Ref<SceneObject> consumeTrf;
    Ref<Text> _consumeValueText;
    Ref<SceneObject> oddTrf;
    Ref<Text> _oddText;
    Ref<Text> _diaText;  ///< The price in stones.
    Ref<Slider> effectLevel;
    Ref<Image> _levelEnergy;
    Ref<Text> _levelEnergyText;
    Ref<Text> _levelText;
    Ref<Text> _levelNmaeText;
    Ref<Text> _maxText;
    Ref<RawImage> _modelShow;
    Ref<Button> _backBtn;
    Ref<Button> _upgraeBtn;
    Ref<Button> _upgraesBtn;
    Ref<Button> _awakeningBtn;
    std::vector<DataInfo> dataInfos;  ///< Attack, defence, health.
    std::vector<EffectInfo> effectInfos;

    Shared<BizarrerieAbilityConfig> _config;
    int level = 0;           ///< The step that was last shown.
    bool isUpgrade = false;  ///< A step has been reached since.
    int m_CurrentJiLv = 0;
    Sequence mScoreSequence;
};

/// The window of the ability realm.
class BizarrerieAbilityUIWindow : public WindowShell {
public:
    BizarrerieAbilityUIWindow() : WindowShell("BizarrerieAbilityDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override { BizarrerieAbilityDialog->AfterShow(); }

private:
    Ref<game::BizarrerieAbilityDialog> BizarrerieAbilityDialog;
};

}  // namespace game
