#pragma once

#include "ui/windows/window_shell.h"

namespace engine {
class Text;
}

namespace game {

class TimeManager;

/// The game's one-line notice: it shows the text of every `ShowGameTips` for a moment.
class GameTopTip : public Component {
public:
    void Describe(Fields& fields) override;

    void Tips(std::string text);
    void HideWindow();

private:
    void Awake() override;
    Task HideLater();

    Ref<Animator> animator;  ///< Its object is the visible tip.
    Ref<Text> txt_info;
    TaskHandle hiding;
};

/// Shows a text and closes itself. It is opened with the text and, if wanted, the seconds.
class TipsUIWindow : public WindowShell {
public:
    TipsUIWindow() : WindowShell(AnimStep::Clip("FX_UI_tongyongtankuang_add"), AnimStep::Default()) {}
    void Describe(Fields& fields) override;

    using WindowShell::OnOpen;
    void OnOpen(const Args& objs) override;
    void HideWindow();

private:
    Ref<Text> txt_info;
    Shared<TimeManager> hiding;
};

/// Explains a feature. It is opened with the explanation.
class QuestionUIWindow : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    using UIWindowBase::OnOpen;
    void OnOpen(const Args& objs) override;

private:
    Ref<Text> txt_title;
    Ref<Text> txt_info;
};

}  // namespace game
