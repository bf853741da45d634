/*
 * Runs each animation step in the form chosen for it. The three overrides hand `Run` the matching
 * base step and the completion arguments, `Run` picks one way to finish, and control returns to
 * the override, where entering and leaving call their hook. `Run` takes its step by value, so
 * changing a step member while a clip plays affects the next run only.
 */
#include "ui/windows/window_shell.h"

#include "engine/animation/animator.h"

namespace game {

WindowShell::WindowShell(const std::string& clips)
    : WindowShell(AnimStep::Clip(clips + "_add"), AnimStep::Clip(clips + "_end")) {}

WindowShell::WindowShell(AnimStep enter, AnimStep exit, AnimStep pause)
    : enterStep(std::move(enter)), exitStep(std::move(exit)), pauseStep(std::move(pause)) {}

void WindowShell::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("animator", animator);
}

Task WindowShell::EnterAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await Run(enterStep, UIWindowBase::EnterAnim(animComplete, callBack, objs), animComplete, callBack, objs);
    // Reached whatever the form was, even after `FrameOnly`, which calls neither callback.
    AfterEnter();
}

Task WindowShell::PauserAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await Run(pauseStep, UIWindowBase::PauserAnim(animComplete, callBack, objs), animComplete, callBack, objs);
}

Task WindowShell::ExitAnim(UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    co_await Run(exitStep, UIWindowBase::ExitAnim(animComplete, callBack, objs), animComplete, callBack, objs);
    AfterExit();
}

Task WindowShell::Run(AnimStep step, Task byDefault, UIAnimCallBack animComplete, UICallBack callBack, Args objs) {
    switch (step.form) {
        case AnimStep::Form::Default: co_await std::move(byDefault); break;
        case AnimStep::Form::Clip:
            co_await PlayClip(step.clip);
            // Called directly and not through `animComplete`. A missing clip leads here too,
            // because `PlayClip` then returns early.
            callBack(this, objs);
            break;
        case AnimStep::Form::DirectCompletion: animComplete(this, callBack, objs); break;
        case AnimStep::Form::FrameOnly: co_await EndOfFrame(); break;
    }
}

Task WindowShell::PlayClip(std::string name) {
    // An animator that is found stays in the member, so later clips skip the search.
    if (!animator) animator = Object()->GetComponentInChildren<Animator>(Among::All);
    if (!animator || !animator->HasState(name)) {
        // The step goes on all the same, or the window could never be closed.
        Log::Fault(Format("{0} has no clip '{1}'", UIName(), name));
        co_return;
    }
    animator->Play(name);
    // A window that opens late in the frame must not be drawn once at rest.
    if (animator->Object()->IsActive()) animator->Evaluate();
    co_await Seconds(animator->ClipLength(name));
}

}  // namespace game
