#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A calendar date and time of day, in no particular zone.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    static DateTime Utc(std::int64_t unixSeconds);
    /// In the device's time zone.
    static DateTime Local(std::int64_t unixSeconds);

    // Fields may be out of range: day 32 is in the next month.
    std::int64_t UtcToUnix() const;
    std::int64_t LocalToUnix() const;

    /// Fills "yyyy", "MM", "dd", "HH", "mm" and "ss".
    std::string Text(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;
};

/// "Sun, 06 Nov 1994 08:49:37 GMT".
std::string FormatHttpDate(std::int64_t unixSeconds);
std::optional<std::int64_t> ParseHttpDate(std::string_view text);

/// The device's clock. Nothing else reads the system's.
namespace Calendar {

/// Unix seconds, with a fraction.
double Now();
inline std::int64_t UnixSeconds() { return static_cast<std::int64_t>(Now()); }

/// From now on the clock shows `unixSeconds` and moves only through `Advance`.
void StartStepping(double unixSeconds);
void FollowSystem();
/// Moves a stepped clock; the engine does so once a frame.
void Advance(double seconds);

}  // namespace Calendar

}  // namespace engine
