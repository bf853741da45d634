/*
 * Reads dates from text and answers calendar questions by going through Unix time. `FormattingGMT`
 * picks a parser by the marks in the text, and a text without a zone is read as the device's local
 * time.
 */
#include "foundation/time/date_time_tools.h"

#include <cstdio>

#include "foundation/time/time_stamp_timer_manager.h"

namespace game::DateTimeTools {

namespace {

std::optional<std::int64_t> ParseWithZoneOffset(const std::string& text) {
    const std::size_t plus = text.rfind('+');
    // "+05:30" becomes 530, so 5 hours and 30 minutes, 19800 seconds, are taken off the clock time
    // to reach UTC.
    const auto zone = TryParseInt(Replace(text.substr(plus + 1), ":", ""));
    const auto clock = ParseHttpDate(Trim(text.substr(0, plus)) + " GMT");
    if (!zone || !clock || *zone >= 1000 || *zone % 100 >= 60) return std::nullopt;
    return *clock - (*zone / 100 * kSecondsPerHour + *zone % 100 * kSecondsPerMinute);
}

std::optional<DateTime> ParseWithoutZone(const std::string& text) {
    // The added zone satisfies the parser, and `Utc` turns the result back into the same clock
    // fields, still without a zone.
    if (const auto clock = ParseHttpDate(text + " GMT")) return DateTime::Utc(*clock);
    DateTime time;
    int used = 0;
    const int fields = std::sscanf(text.c_str(), "%4d%*1[-/]%2d%*1[-/]%2d%*1[ T]%2d:%2d:%2d%n", &time.year, &time.month,
                                   &time.day, &time.hour, &time.minute, &time.second, &used);
    // `used` rejects trailing text, and the round trip through Unix time rejects dates that do not
    // exist, such as 30 February.
    const bool exists = fields == 6 && used == Count(text) && DateTime::Utc(time.UtcToUnix()) == time;
    return exists ? std::optional(time) : std::nullopt;
}

// The same clock fields lie 8 hours later when read as UTC than as local time in a zone 8 hours
// ahead, which gives 28800.
int UtcOffsetAt(const DateTime& local) { return static_cast<int>(local.UtcToUnix() - local.LocalToUnix()); }

}  // namespace

DateTime Now() { return TimeStampTimerManager::GetDateTime(); }

DayOfWeek WeekdayOf(const DateTime& time) {
    // Day 0, 1 January 1970, was a Thursday. Days before it can make the remainder negative, hence
    // the added 7 below.
    const std::int64_t days = Midnight(time).UtcToUnix() / kSecondsPerDay + static_cast<int>(DayOfWeek::Thursday);
    return static_cast<DayOfWeek>((days % 7 + 7) % 7);
}

// Summer time adds to the offset, so the smaller of January and July is the base in either
// hemisphere.
int BaseUtcOffset(int year) { return std::min(UtcOffsetAt({year, 1, 1}), UtcOffsetAt({year, 7, 1})); }

std::optional<std::int64_t> FormattingGMT(std::string_view text) {
    // Must come before the test for GMT, which would also match a text such as "GMT+08:00".
    if (HasText(text, "+0")) return ParseWithZoneOffset(Replace(text, "GMT", ""));
    if (HasText(ToUpper(text), "GMT")) return ParseHttpDate(text);
    const auto local = ParseWithoutZone(Trim(text));
    return local ? std::optional(local->LocalToUnix()) : std::nullopt;
}

}  // namespace game::DateTimeTools
