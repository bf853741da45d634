#pragma once

#include "engine/core/calendar.h"
#include "foundation/prelude.h"

namespace game {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSecondsPerHour = 3600;
inline constexpr int kSecondsPerDay = 86400;

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A field of a clock: "0" goes in front of anything below 10.
inline std::string PadTwo(std::int64_t value) { return (value < 10 ? "0" : "") + ToText(value); }

/// The corrected calendar, and sums on the face of a clock, which know nothing of zones.
namespace DateTimeTools {

/// The local date and time by the server-corrected clock.
DateTime Now();
/// Its date as "yyyyMMdd": the ending of the saved record's daily keys.
inline std::string Today() { return Now().Text("yyyyMMdd"); }

inline DateTime Midnight(const DateTime& time) { return {time.year, time.month, time.day}; }
inline DateTime AddSeconds(const DateTime& time, std::int64_t seconds) {
    return DateTime::Utc(time.UtcToUnix() + seconds);
}
inline DateTime AddDays(const DateTime& time, std::int64_t days) { return AddSeconds(time, days * kSecondsPerDay); }
/// Negative if `to` is the earlier.
inline std::int64_t SecondsBetween(const DateTime& from, const DateTime& to) {
    return to.UtcToUnix() - from.UtcToUnix();
}
DayOfWeek WeekdayOf(const DateTime& time);

/// The seconds by which the device's zone is ahead of UTC outside summer time.
int BaseUtcOffset(int year);

/// The Unix time of a reply's Date value: in the HTTP form, in that form with a zone such as "+08:00", or else a local
/// time such as "2026-12-18 11:48:28". Nothing if it is none of these.
std::optional<std::int64_t> FormattingGMT(std::string_view text);

}  // namespace DateTimeTools

}  // namespace game
