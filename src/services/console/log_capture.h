#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "foundation/prelude.h"

namespace game {

/// Keeps the latest log lines and errors for the console. Any thread may use it.
class LogCapture {
public:
    /// A captured log line and its trace.
    struct Entry {
        std::string condition;
        std::string stackTrace;
    };

    /// Warnings are not kept. An error gets the trace of this moment in place of the given one.
    void logMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace, LogLevel type);

    // Newest first. They are copies, so that whoever shows them may log.
    std::vector<Entry> Messages() const { return Read(m_logConditions, m_logStackTraces); }
    std::vector<Entry> Errors() const { return Read(m_errorConditions, m_errorStackTraces); }
    void Clear();

private:
    using Texts = std::vector<std::string>;

    void AddLogMessageToList(Texts& conditions, Texts& stackTraces, Entry entry);
    std::vector<Entry> Read(const Texts& conditions, const Texts& stackTraces) const;

    mutable std::mutex lock;
    Texts m_logConditions;
    Texts m_logStackTraces;
    Texts m_errorConditions;
    Texts m_errorStackTraces;
};

}  // namespace game
