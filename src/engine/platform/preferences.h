#pragma once

#include <string>
#include <string_view>

/// Numbers and texts by key, kept in one file of the data folder. Changes reach the file with `Flush`.
namespace engine::Preferences {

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

/// Writes the file atomically and durably, if anything has changed. A failure is a fault, gives false and leaves the
/// old file whole; the next flush tries again.
bool Flush();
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
