#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace engine::detail {

/// A started task: its chain of nested coroutines and what the innermost one waits for.
struct TaskState {
    using Coroutine = std::coroutine_handle<Task::promise_type>;

    explicit TaskState(Task task);

    /// Runs until the task waits or ends. An exception that it lets out is logged as a fault.
    void Resume();
    void Stop();
    /// Whether the task pass of this frame should resume it.
    bool IsDue();

    void Enter(Task& inner);
    void WaitFor(Wait next);
    static void Rethrow(const Task& finished);
    static TaskState& Of(Coroutine coroutine) { return *coroutine.promise().state; }

    ObjectId host;
    std::string name;
    Wait wait;
    bool ended = false;

private:
    bool HasLostAnOwner() const;
    void Release();

    std::optional<Task> outermost;
    std::vector<Coroutine> chain;
    double deadline = 0;
    int waitingSinceFrame = 0;
    bool waiting = false;
    bool running = false;
};

}  // namespace engine::detail
