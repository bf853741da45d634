#pragma once

#include "foundation/prelude.h"

namespace game {

/// Logs with a level in front, if that is above 0.
class OutputLog {
public:
    static void Log(const std::string& msg, int level = 0) {
        engine::Log::Info(level > 0 ? Format("#{0}#{1}", level, msg) : msg);
    }
    /// The log has no place for a context, so the message stands alone.
    static void Log(const std::string& msg, Ref<SceneObject> /*context*/, int level = 0) {
        engine::Log::Info(WithLevel(level, msg));
    }
    static void LogError(const std::string& msg, int level = 0) { engine::Log::Error(WithLevel(level, msg)); }

    static void LogFormat(int level, const std::string& msg, const auto&... args) {
        engine::Log::Info(Format(WithLevel(level, msg), args...));
    }
    static void LogErrorFormat(int level, const std::string& msg, const auto&... args) {
        engine::Log::Error(Format(WithLevel(level, msg), args...));
    }
    static void LogFormat(const std::string& msg, const auto&... args) { LogFormat(0, msg, args...); }
    static void LogErrorFormat(const std::string& msg, const auto&... args) { LogErrorFormat(0, msg, args...); }

private:
    static std::string WithLevel(int level, const std::string& msg) {
        return level > 0 ? Format("#{0}:{1}", level, msg) : msg;
    }
};

}  // namespace game
