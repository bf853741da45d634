/*
 * Answers `state` and `stats`. Each starts an answer with the keys that callers can count on, then
 * lets the reporters added by other source files fill in or extend it. Frame times are boiled down
 * to a mean, a 99th percentile and a maximum.
 */
#include <algorithm>
#include <cmath>
#include <numeric>

#include "drive/commands.h"
#include "engine/platform/device.h"
#include "engine/scene/scenes.h"

namespace game::drive {
namespace {

constexpr std::int64_t kBytesPerMb = 1 << 20;

Json State(Session&, const Words&) {
    Json answer = Json::Object({{"scene", Scenes::ActiveName()}, {"windows", Json::Array()}});
    // What the game has not started yet stays null.
    for (const char* key : {"chapter", "level", "hero", "enemies", "gold", "diamonds", "stamina", "power"}) answer[key];
    for (const Reporter report : CommandTable::Instance().state) report(answer);
    // Counted after the reporters, so faults logged while they run are included.
    answer["faults"] = Log::FaultCount();
    return answer;
}

// Keeps three decimals: 1.23456 becomes 1235 / 1000 = 1.235.
Json Milliseconds(double value) { return std::round(value * 1000) / 1000; }

Json Summarise(std::vector<float> times) {
    // With no frames the figures are all 0; without this the mean would divide by zero and back()
    // would have nothing to read.
    if (times.empty()) times.push_back(0);
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    return Json::Object({{"mean", Milliseconds(mean)},
                         {"p99", Milliseconds(times[(times.size() - 1) * 99 / 100])},
                         {"max", Milliseconds(times.back())}});
}

Json Stats(Session& session, const Words&) {
    // The zeros stand if no reporter sets these keys.
    Json answer = Json::Object({{"drawCalls", 0}, {"triangles", 0}, {"objects", Scenes::ObjectCount()}});
    answer["rssMb"] = Device::ResidentBytes() / kBytesPerMb;
    answer["logicMs"] = Summarise(session.TakeFrameTimes());
    for (const Reporter report : CommandTable::Instance().stats) report(answer);
    return answer;
}

AT_STARTUP(AddCommand("state", State));
AT_STARTUP(AddCommand("stats", Stats));

}  // namespace
}  // namespace game::drive
