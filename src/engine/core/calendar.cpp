/*
 * Converts between Unix seconds, calendar fields and text, and supplies the current time.
 * Conversions go through the C library's `tm`, with `FromParts` and `ToParts` bridging its
 * different counting. `Calendar` reads the system clock unless a stepped time is set, which then
 * moves only by `Advance`.
 */
#include "engine/core/calendar.h"

#include <chrono>
#include <ctime>

#include "engine/core/static_state.h"
#include "engine/core/text.h"

namespace engine {
namespace {

// The program never sets a locale, so day and month names are the English ones that HTTP wants.
constexpr char kHttpDate[] = "%a, %d %b %Y %H:%M:%S GMT";

DateTime FromParts(const std::tm& parts) {
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

// `tm` counts months from 0 and years from 1900, so March 2024 is 2 and 124. The -1 lets `mktime`
// work out whether daylight saving applies.
std::tm ToParts(const DateTime& date) {
    return {.tm_sec = date.second,
            .tm_min = date.minute,
            .tm_hour = date.hour,
            .tm_mday = date.day,
            .tm_mon = date.month - 1,
            .tm_year = date.year - 1900,
            .tm_isdst = -1};
}

std::tm UtcParts(std::time_t seconds) {
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    return parts;
}

// Empty while the system's clock is followed.
std::optional<double> steppedNow;

RESETS_STATIC_STATE("Calendar", [] { steppedNow.reset(); });

}  // namespace

DateTime DateTime::Utc(std::int64_t unixSeconds) { return FromParts(UtcParts(unixSeconds)); }

DateTime DateTime::Local(std::int64_t unixSeconds) {
    const std::time_t seconds = unixSeconds;
    std::tm parts{};
    // `localtime_r` need not read the time zone setting by itself.
    tzset();
    localtime_r(&seconds, &parts);
    return FromParts(parts);
}

std::int64_t DateTime::UtcToUnix() const {
    std::tm parts = ToParts(*this);
    // `timegm` carries fields that are out of range: January 32 counts as February 1.
    return timegm(&parts);
}

std::int64_t DateTime::LocalToUnix() const {
    std::tm parts = ToParts(*this);
    return std::mktime(&parts);
}

std::string DateTime::Text(std::string_view pattern) const {
    std::string text = Replace(pattern, "yyyy", ToText(year, "0000"));
    // Case tells the month "MM" from the minute "mm". The values are digits, so none can be taken
    // for a later mark.
    for (const auto& [mark, value] :
         {std::pair{"MM", month}, {"dd", day}, {"HH", hour}, {"mm", minute}, {"ss", second}}) {
        text = Replace(text, mark, ToText(value, "00"));
    }
    return text;
}

std::string FormatHttpDate(std::int64_t unixSeconds) {
    const std::tm parts = UtcParts(unixSeconds);
    char text[64];
    return {text, std::strftime(text, sizeof text, kHttpDate, &parts)};
}

std::optional<std::int64_t> ParseHttpDate(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::tm parts{};
    // `strptime` returns null on a mismatch and otherwise where it stopped, so this also rejects
    // text left over after the date.
    if (strptime(trimmed.c_str(), kHttpDate, &parts) != trimmed.c_str() + trimmed.size()) return std::nullopt;
    const DateTime date = FromParts(parts);
    // A day that its month lacks comes back changed: February 30, 2023 turns into March 2 and is
    // refused. The weekday is not compared.
    const bool exists = date.year >= 1970 && DateTime::Utc(date.UtcToUnix()) == date;
    return exists ? std::optional(date.UtcToUnix()) : std::nullopt;
}

double Calendar::Now() {
    if (steppedNow) return *steppedNow;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Calendar::StartStepping(double unixSeconds) { steppedNow = unixSeconds; }
void Calendar::FollowSystem() { steppedNow.reset(); }

void Calendar::Advance(double seconds) {
    // Does nothing while the system's clock is followed.
    if (steppedNow) *steppedNow += seconds;
}

}  // namespace engine
