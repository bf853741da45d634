/*
 * Appends analytics calls to a size-limited file of JSON lines. Add builds the line and turns a
 * failed write into a warning; Append makes room first if the line would pass the limit.
 */
#include "desktop/host/analytics_file.h"

#include <filesystem>
#include <fstream>

#include "engine/core/calendar.h"
#include "engine/core/files.h"

namespace game {

void AnalyticsFile::Add(const std::string& service, const std::string& call, std::vector<Json> arguments) const {
    const Json line = Json::Object({{"time", Calendar::UnixSeconds()},
                                    {"service", service},
                                    {"call", call},
                                    {"arguments", Json::Array(std::move(arguments))}});
    try {
        Append(line.Dump() + '\n');
    } catch (const std::exception& error) {
        Log::Warning(Format("An analytics line was lost: {0}", error.what()));
    }
}

void AnalyticsFile::Append(const std::string& line) const {
    // Half the limit is the most that DropOlderHalf leaves, so a line up to the other half fits. A
    // limit of 0 turns the file off.
    if (line.size() > mostBytes / 2) return;
    if (std::filesystem::exists(path) && std::filesystem::file_size(path) + line.size() > mostBytes) DropOlderHalf();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!(file << line << std::flush)) throw Error("cannot write " + path);
}

void AnalyticsFile::DropOlderHalf() const {
    const std::string lines = ReadFile(path).value_or("");
    // With a limit of 1000 and a file of 900 bytes the search starts at byte 400, and what follows
    // the next line end is kept: under 500 bytes, beginning with a whole line.
    const std::size_t lineEnd = lines.find('\n', lines.size() - std::min<std::size_t>(lines.size(), mostBytes / 2));
    ReplaceFile(path, lineEnd == lines.npos ? "" : lines.substr(lineEnd + 1));
}

}  // namespace game
