#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

namespace detail {
struct TaskState;
}

/// Follows a started task. Awaiting it waits until that task has ended.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(std::weak_ptr<detail::TaskState> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// The task is not resumed again. Harmless once it has ended, and from inside the task itself.
    void Stop();

private:
    std::weak_ptr<detail::TaskState> state;
};

/// What a task waits for. Made by the functions below.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Condition, PhysicsStep, EndOfFrame };

    Kind kind = Kind::Frame;
    float seconds = 0;
    std::function<bool()> condition = nullptr;
};

inline Wait NextFrame() { return {}; }
/// Scaled time. Always waits for at least the next frame.
inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextPhysicsStep() { return {Wait::Kind::PhysicsStep}; }
/// After this frame's drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
/// Tests the condition now and then once a frame.
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A coroutine that `Component::StartTask` runs, or another task awaits. It ends silently when its host's object is
/// deactivated or destroyed, or when the object whose method it is has gone; an exception ends only that task.
/// Take parameters by value, and never write one as a capturing lambda.
class [[nodiscard]] Task {
public:
    class promise_type;

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task();

private:
    friend struct detail::TaskState;
    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// The coroutine state of a `Task`: who waits for it, and what it waits for.
class Task::promise_type {
public:
    /// Suspends unless there is nothing to wait for.
    struct Pause {
        bool ready;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    /// Runs an inner task to its end and passes its exception on.
    struct Nested {
        Task inner;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<promise_type> outer) const;
        void await_resume() const;
    };

    promise_type() = default;

    template <class Self, class... Rest>
        requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit promise_type(Self& self, Rest&...) : owner(TrackedOf(self)), pin(self.Pin()) {}

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    std::suspend_always final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    Pause await_transform(Wait wait);
    Pause await_transform(TaskHandle other);
    Nested await_transform(Task inner) { return {std::move(inner)}; }

private:
    friend struct detail::TaskState;

    detail::TaskState* state = nullptr;
    Ref<Tracked> owner;
    std::shared_ptr<const void> pin;
    std::exception_ptr failure;
};

}  // namespace engine
