#pragma once

#include <string>

#include "ui/windows/ui_window_base.h"

namespace engine {
class Animator;
}

namespace game {

/// How a window carries out one of its three animation steps.
struct AnimStep {
    enum class Form { Default, Clip, DirectCompletion, FrameOnly };

    /// The step of `UIWindowBase`. It is over at once, and works on an inactive window too.
    static AnimStep Default() { return {}; }
    /// Plays that clip to its end and calls only the callback: after an enter clip the status stays `OpenAnim`, and
    /// `OnShow` and `OnCompleteEnterAnim` do not run. An exit clip still closes the window.
    static AnimStep Clip(std::string name) { return {Form::Clip, std::move(name)}; }
    /// Reports completion at once, and does nothing else.
    static AnimStep DirectCompletion() { return {Form::DirectCompletion, {}}; }
    /// Reports nothing.
    static AnimStep FrameOnly() { return {Form::FrameOnly, {}}; }

    Form form = Form::Default;
    std::string clip;
};

/// A window whose constructor says how it enters, leaves and pauses:
///     AwardWindow() : WindowShell("AwardDialog") {}
///     PauseUIWindow() : WindowShell(AnimStep::Clip("PauseDialog_add"), AnimStep::Default()) {}
class WindowShell : public UIWindowBase {
public:
    void Describe(Fields& fields) override;

    Task EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;
    Task ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) override;

    /// Plays the clips. Unless the template gives one, it is the first at or below the window.
    Ref<Animator> animator;

protected:
    /// Enters with the clip `clips` + "_add" and leaves with `clips` + "_end".
    explicit WindowShell(const std::string& clips);
    WindowShell(AnimStep enter, AnimStep exit, AnimStep pause = {});

    /// When the step is over: after a clip, once its callback has run.
    virtual void AfterEnter() {}
    virtual void AfterExit() {}

    /// Plays a clip and waits for its length, in scaled time.
    Task PlayClip(std::string name);

    // A window that chooses its clips as it opens may change these.
    AnimStep enterStep;
    AnimStep exitStep;
    AnimStep pauseStep;

private:
    Task Run(AnimStep step, Task byDefault, UIAnimCallBack animComplete, UICallBack callBack, Args objs);
};

}  // namespace game
