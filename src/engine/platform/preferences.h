#pragma once

#include <string>
#include <string_view>

#include "engine/core/delegate.h"

/// Numbers and texts by key, kept in one file of the data folder. Changes reach the file with `Flush`.
namespace engine::Preferences {

/// How a write of the file ended.
enum class WriteError {
    None,          ///< It was written.
    NoSpace,       ///< The disk is full, or the file is larger than the system allows.
    NoPermission,  ///< The folder or the file may not be written.
    Other,
};

/// The kind of a refused write, from the system's error number.
WriteError WriteErrorOf(int code);

/// Reads the file, unless that has happened. Throws an error that names it if it is damaged; it is then never written.
void Load();
std::string FilePath();

bool HasKey(std::string_view key);
// A missing key, or one that holds the other kind, gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file atomically and durably, if anything has changed. A failure gives false, is logged and told to
/// `OnWrite`, and leaves the old file whole; the next flush tries again. Only a failure that the system did not
/// cause is a fault.
bool Flush();
/// Told after every attempt to write the file, with how it ended; a flush with nothing to write tells nothing.
Event<WriteError>& OnWrite();
/// Whether the file holds every change.
bool IsFlushed();
/// From now on nothing is written. For when what was read cannot be trusted.
void Freeze();

/// While any of these lives, flushes are put off; the outermost makes them up with one, so that all or none of the
/// changes survive a crash.
class FlushScope {
public:
    FlushScope();
    FlushScope(const FlushScope&) = delete;
    ~FlushScope();
};

}  // namespace engine::Preferences
