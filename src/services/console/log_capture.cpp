/*
 * Keeps two bounded histories, one of plain messages and one of errors, for readers on other
 * threads. Each history is a pair of parallel lists, where a text and its trace share an index, so
 * both lists must grow and shrink together. Writing, reading and clearing all take the same lock.
 */
#include "services/console/log_capture.h"

#include "engine/core/stack_trace.h"

namespace game {

namespace {

constexpr std::size_t kMostEntries = 100;
// The 101st entry removes the oldest 25 and leaves 76, so the costly shift of the lists comes once
// in 25 entries, not with each one.
constexpr int kDroppedAtOnce = 25;

std::string TraceFromLoggingCall() {
    const std::string trace = StackTrace();
    const std::size_t call = trace.find("engine::Log::");
    return call == trace.npos ? trace : trace.substr(call);
}

}  // namespace

void LogCapture::logMessageReceivedThreaded(const std::string& condition, const std::string& stackTrace,
                                            LogLevel type) {
    // The trace is built before AddLogMessageToList takes the lock, so other threads need not wait
    // for it.
    if (type == LogLevel::Info) {
        AddLogMessageToList(m_logConditions, m_logStackTraces, {condition, stackTrace});
    } else if (type != LogLevel::Warning) {
        AddLogMessageToList(m_errorConditions, m_errorStackTraces, {condition, TraceFromLoggingCall()});
    }
}

void LogCapture::AddLogMessageToList(Texts& conditions, Texts& stackTraces, Entry entry) {
    const std::lock_guard hold(lock);
    conditions.push_back(std::move(entry.condition));
    stackTraces.push_back(std::move(entry.stackTrace));
    if (conditions.size() <= kMostEntries) return;
    for (Texts* list : {&conditions, &stackTraces}) list->erase(list->begin(), list->begin() + kDroppedAtOnce);
}

std::vector<LogCapture::Entry> LogCapture::Read(const Texts& conditions, const Texts& stackTraces) const {
    const std::lock_guard hold(lock);
    std::vector<Entry> entries;
    // The index is signed so that an empty list starts at -1 and ends the loop.
    for (int i = Count(conditions) - 1; i >= 0; --i) entries.push_back({conditions.at(i), stackTraces.at(i)});
    return entries;
}

void LogCapture::Clear() {
    const std::lock_guard hold(lock);
    for (Texts* list : {&m_logConditions, &m_logStackTraces, &m_errorConditions, &m_errorStackTraces}) list->clear();
}

}  // namespace game
