// The whole game, played by tuvrin-drive with the account of a player in the last chapter. The budgets: 1 s to the
// lobby, 0.3 s for a level change; in a fight 1 ms of logic a frame (4 ms at the 99th percentile), 150 draw calls,
// 60,000 triangles and 30 frames a second; 300 MB resident, and no growth from replay to replay.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/prelude.h"

namespace engine {
namespace {

constexpr const char* kHeaviestFight = "start 10 19 2\n";

struct Answer {
    Json json;
    double seconds;  ///< Of real time, since the answer before or the start.
};

std::string Repeated(const std::string& lines, int count) { return Join(std::vector(count, lines), ""); }

std::vector<Answer> Drive(const std::string& script, const std::string& options = {}) {
    using Clock = std::chrono::steady_clock;
    std::filesystem::current_path(ProgramFolder());
    ReplaceFile("bench-script.txt", script);
    const std::string command = "./tuvrin-drive --data-dir bench-data --now 1800000000 <bench-script.txt " + options;

    std::vector<Answer> answers;
    auto before = Clock::now();
    const std::unique_ptr<FILE, decltype(&pclose)> output(popen(command.c_str(), "r"), &pclose);
    for (char line[4096]; output && std::fgets(line, sizeof line, output.get());) {
        const auto now = Clock::now();
        answers.push_back({Json::Parse(line), std::chrono::duration<double>(now - std::exchange(before, now)).count()});
        if (!answers.back().json.At("ok").AsBool()) throw Error(line);
    }
    return answers;
}

void MakeAccount(const benchmark::State&) {
    std::filesystem::remove_all(ProgramFolder() + "/bench-data");
    Drive("profile 10\n");
}

void StartToLobby(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(Drive("until MainScene\n").at(0).seconds);
}

void LevelChange(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(Drive("lobby\nstart 10 1 0\nstart 10 2 0\n").at(2).seconds);
}

/// Each figure is the worst of twenty one-second stretches.
void HeaviestFight(benchmark::State& state) {
    for (auto _ : state) {
        const auto answers =
            Drive(Format("lobby\n{0}stats\n{1}", kHeaviestFight, Repeated("autoplay level 1\nstats\n", 20)));
        const auto keepWorst = [&](const char* name, const Json& figures) {
            state.counters[name] = std::max<double>(state.counters[name], figures.At(name).AsDouble());
        };
        for (std::size_t i = 4; i < answers.size(); i += 2) {
            for (const char* name : {"drawCalls", "triangles", "rssMb"}) keepWorst(name, answers[i].json);
            for (const char* name : {"mean", "p99"}) keepWorst(name, answers[i].json.At("logicMs"));
        }
    }
}

void HeaviestFightDrawn(benchmark::State& state) {
    constexpr int kFrames = 300;
    for (auto _ : state) {
        const auto answers =
            Drive(Format("lobby\n{0}autoplay level 5\nautoplay level 5\n", kHeaviestFight), "--draw --size 540x960");
        state.counters["fps"] = kFrames / answers.at(3).seconds;
    }
}

void Replays(benchmark::State& state) {
    const std::string replay = "start 9 3 0\nautoplay level\n";
    for (auto _ : state) {
        const auto answers = Drive("lobby\n" + Repeated(replay, 10) + "stats\n" + Repeated(replay, 90) + "stats\n");
        for (const std::string name : {"objects", "rssMb"}) {
            state.counters[name + "At10"] = answers.at(21).json.At(name).AsDouble();
            state.counters[name + "At100"] = answers.back().json.At(name).AsDouble();
        }
    }
}

BENCHMARK(StartToLobby)->Setup(MakeAccount)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChange)->Setup(MakeAccount)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestFight)->Setup(MakeAccount)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeaviestFightDrawn)->Setup(MakeAccount)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Replays)->Setup(MakeAccount)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine
