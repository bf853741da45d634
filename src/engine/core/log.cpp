/*
 * Writes log lines to standard error and passes them on to listeners. The public functions all go
 * through `Write`, which drops messages while the log is off, except faults. The switch and the
 * fault count are atomic, and the listeners have a lock of their own.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>

#include "engine/core/static_state.h"

namespace engine::Log {
namespace {

struct Listeners {
    std::mutex lock;
    std::map<int, Listener> byId;
    int nextId = 1;
};

std::atomic<bool> enabled = true;
std::atomic<int> faults = 0;

// Never destroyed: destructors of other statics may still log.
Listeners& TheListeners() {
    static auto& listeners = *new Listeners;
    return listeners;
}

// The listeners belong to whoever added them, and each removes its own.
RESETS_STATIC_STATE("Log", [] {
    enabled = true;
    faults = 0;
});

// Returns a copy, so that listeners run without the lock and may themselves log, add or remove
// listeners without a deadlock. A listener removed meanwhile may thus still get one last call from
// another thread's copy.
std::map<int, Listener> Snapshot() {
    const std::lock_guard hold(TheListeners().lock);
    return TheListeners().byId;
}

void Write(LogLevel level, const char* prefix, std::string_view message) {
    if (!enabled && level != LogLevel::Fault) return;
    // A view need not end in a zero byte, which `%s` relies on.
    const std::string line(message);
    std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
    for (const auto& [id, listener] : Snapshot()) listener(level, line);
}

}  // namespace

void Info(std::string_view message) { Write(LogLevel::Info, "", message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, "warning: ", message); }
// These two keep their frames, from which a listener's stack trace begins.
[[clang::disable_tail_calls]] void Error(std::string_view message) { Write(LogLevel::Error, "error: ", message); }

[[clang::disable_tail_calls]] void Fault(std::string_view message) {
    // Counted first, so that a listener already sees the new count.
    ++faults;
    Write(LogLevel::Fault, "fault: ", message);
}

int FaultCount() { return faults; }
void SetEnabled(bool value) { enabled = value; }
bool IsEnabled() { return enabled; }

int AddListener(Listener listener) {
    Listeners& listeners = TheListeners();
    const std::lock_guard hold(listeners.lock);
    listeners.byId[listeners.nextId] = std::move(listener);
    return listeners.nextId++;
}

void RemoveListener(int id) {
    const std::lock_guard hold(TheListeners().lock);
    TheListeners().byId.erase(id);
}

}  // namespace engine::Log
