#pragma once

#include <cstdint>
#include <string>

#include "engine/core/json.h"
#include "foundation/prelude.h"

namespace game {

/// Where the analytics calls end up: a line of JSON each, in a file that drops its older half when it is full.
class AnalyticsFile {
public:
    AnalyticsFile(std::string path, std::uintmax_t mostBytes) : path(std::move(path)), mostBytes(mostBytes) {}

    /// Never throws: a line that cannot be written is lost.
    void Add(const std::string& service, const std::string& call, std::vector<Json> arguments) const;

private:
    void Append(const std::string& line) const;
    void DropOlderHalf() const;

    std::string path;
    std::uintmax_t mostBytes;
};

}  // namespace game
