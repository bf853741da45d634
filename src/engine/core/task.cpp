/*
 * Runs a task as a stack of coroutines. Awaiting an inner task pushes it onto `chain`, while
 * awaiting a `Wait` or a handle notes what to wait for. Either way control falls back to the loop
 * in `Resume`, which goes on with the innermost coroutine until something waits or the chain is
 * empty. `IsDue` decides when a waiting task may go on, and `Release` frees the coroutines once
 * the task has ended and none of them is running.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/task_state.h"
#include "engine/core/time.h"

namespace engine {

using detail::TaskState;

bool TaskHandle::IsRunning() const {
    const auto task = state.lock();
    return task && !task->ended;
}

void TaskHandle::Stop() {
    if (const auto task = state.lock()) task->Stop();
}

Task::~Task() {
    if (coroutine) coroutine.destroy();
}

Task::promise_type::Pause Task::promise_type::await_transform(Wait wait) {
    if (wait.kind == Wait::Kind::Condition && wait.condition()) return {true};
    state->WaitFor(std::move(wait));
    return {false};
}

Task::promise_type::Pause Task::promise_type::await_transform(TaskHandle other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

void Task::promise_type::Nested::await_suspend(std::coroutine_handle<promise_type> outer) const {
    TaskState::Of(outer).Enter(const_cast<Task&>(inner));
}

void Task::promise_type::Nested::await_resume() const { TaskState::Rethrow(inner); }

TaskState::TaskState(Task task) : outermost(std::move(task)) { Enter(*outermost); }

void TaskState::Enter(Task& inner) {
    inner.coroutine.promise().state = this;
    chain.push_back(inner.coroutine);
}

void TaskState::WaitFor(Wait next) {
    const Time::Clocks& clocks = Time::EngineClocks();
    wait = std::move(next);
    deadline = (wait.kind == Wait::Kind::RealSeconds ? clocks.unscaledNow : clocks.now) + wait.seconds;
    waitingSinceFrame = clocks.frame;
    waiting = true;
}

void TaskState::Rethrow(const Task& finished) {
    if (const auto failure = finished.coroutine.promise().failure) std::rethrow_exception(failure);
}

bool TaskState::HasLostAnOwner() const {
    return std::any_of(chain.begin(), chain.end(), [](Coroutine coroutine) {
        const Ref<Tracked>& owner = coroutine.promise().owner;
        // A serial of 0 counts as having no owner to lose.
        return owner.Id().serial != 0 && !owner;
    });
}

bool TaskState::IsDue() {
    const Time::Clocks& clocks = Time::EngineClocks();
    if (HasLostAnOwner()) Stop();
    // A wait begun in this frame is not over before the next one, not even `Seconds(0)`.
    if (ended || clocks.frame == waitingSinceFrame) return false;
    switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        case Wait::Kind::Seconds: return clocks.now >= deadline;
        case Wait::Kind::RealSeconds: return clocks.unscaledNow >= deadline;
        case Wait::Kind::Condition: {
            bool met = false;
            running = true;  // The condition refers to the coroutine's locals, and might stop the task.
            if (!Guard("task", [&] { met = wait.condition(); })) ended = true;
            Release();
            return met && !ended;
        }
        default: return false;
    }
}

void TaskState::Resume() {
    running = true;
    waiting = false;
    while (!ended && !waiting) {
        if (HasLostAnOwner()) break;
        const Coroutine innermost = chain.back();
        innermost.resume();
        // Either it waits or was stopped, which ends the loop, or it entered an inner task, which
        // the next round resumes.
        if (!innermost.done()) continue;
        chain.pop_back();
        if (chain.empty()) {
            Guard(name.empty() ? "task" : name, [&] { Rethrow(*outermost); });
            break;
        }
    }
    ended |= !waiting;
    Release();
}

void TaskState::Stop() {
    ended = true;
    // Destroying a coroutine while it runs would pull its frame from under it, so in that case
    // `Resume` or `IsDue` releases it afterwards.
    if (!running) Release();
}

void TaskState::Release() {
    running = false;
    if (!ended) return;
    chain.clear();
    wait = {};
    // The coroutines are destroyed at the end of this scope, when the members are already reset.
    // Inner tasks live in the frames of their outer ones and go with them.
    const std::optional<Task> finished = std::move(outermost);
}

}  // namespace engine
