#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error, Fault };

/// The process-wide log, written to standard error. Any thread may use it.
namespace Log {

using Listener = std::function<void(LogLevel level, const std::string& message)>;

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

/// Something that ordinary play never causes: a caught exception, a missing asset or text. It is counted, and
/// written even while the log is off.
void Fault(std::string_view message);
int FaultCount();

void SetEnabled(bool enabled);
bool IsEnabled();

/// A listener is called on the thread that logs. Returns the id that removes it again.
int AddListener(Listener listener);
void RemoveListener(int id);

}  // namespace Log

/// Runs `step`; an exception becomes a fault that starts with `context`. Returns whether the step completed.
template <class Step>
bool Guard(std::string_view context, Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        Log::Fault(std::string(context) + ": " + error.what());
        return false;
    }
}

}  // namespace engine
