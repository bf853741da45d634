#pragma once

#include <vector>

#include "ui/windows/window_shell.h"

namespace engine {
class Button;
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace game {

class AchieventConfig;
class UILoopList;

/// The two tabs of achievements, each a list of its chains' current tiers.
class AchievementDialog : public Component {
public:
    /// One tab.
    struct Btns {
        Ref<Button> btn;
        Ref<SceneObject> hide;  ///< Its resting face.
        Ref<Image> show;        ///< With the label, its chosen face.
        Ref<Text> shoeText;
        int index = 0;
    };

    /// Lists that tab: what can be claimed, then what is open, then the finished chains.
    void ShowBtn(int tab);
    void AfterShow() { ShowBtn(0); }
    void Sort() { ShowBtn(index); }
    // The list scrolls only between these two.
    void PlayComplete();
    void AfterHide();
    void OnBtnClick(Ref<Button> button);

    std::vector<Shared<AchieventConfig>> tempConfigs;  ///< As shown.
    int index = 0;                                     ///< The tab that is shown.
    bool isbool = false;                               ///< One has been.

private:
    void Awake() override;

    Ref<Button> _backBtn;
    Ref<Button> _allGetBtn;
    Ref<ScrollView> scrollRect;
    Ref<UILoopList> loopList;
    std::vector<Btns> btns;
    // The last list of each tab
    std::vector<Shared<AchieventConfig>> achieventConfigs;
    std::vector<Shared<AchieventConfig>> achieventGrowConfigs;
};

/// The achievements' screen. The lobby keeps its button hidden.
class AchievementWindow : public WindowShell {
public:
    AchievementWindow() : WindowShell("AchievementDialog") {}

    void Describe(Fields& fields) override;
    using WindowShell::OnOpen;
    void OnOpen() override { achievementDialog->ShowBtn(0); }
    void OnClose() override { achievementDialog->AfterHide(); }

    Ref<AchievementDialog> achievementDialog;

private:
    void Awake() override;
    void AfterEnter() override { achievementDialog->PlayComplete(); }
    void OnRowClaimed(Ref<UIWindowBase>, const Args&) { achievementDialog->ShowBtn(achievementDialog->index); }
};

}  // namespace game
