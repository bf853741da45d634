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

constexpr int kFightSeconds = 20;
constexpr int kFightSetUpAnswers = 7;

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

/// Without drawing, and with every frame drawn in software at 540 x 960.
std::string DrawingOptions(const benchmark::State& state) { return state.range(0) ? "--draw --size 540x960" : ""; }

void StartToLobby(benchmark::State& state) {
    for (auto _ : state) state.SetIterationTime(Drive("until MainScene\n", DrawingOptions(state)).at(0).seconds);
}

void LevelChange(benchmark::State& state) {
    for (auto _ : state) {
        state.SetIterationTime(Drive("lobby\nstart 10 1 0\nstart 10 2 0\n", DrawingOptions(state)).at(2).seconds);
    }
}

/// The start of a fight on Nightmare. Its level is the one with the most draw calls, or the most triangles, of all
/// levels played so. The console gives the hero the attack of a player geared for Nightmare and locks its health, so
/// that the fight goes on to its last wave.
std::string FightStart(const benchmark::State& state) {
    return Format(
        "lobby\nstart {0} {1} 2\nconsole DEBUG\nconsole 1000 15354\nconsole 加攻击\nconsole 锁血\nconsole DEBUG\n",
        state.range(0), state.range(1));
}

/// Logic over the whole fight; draw calls, triangles and memory at their worst of its one-second stretches.
void HeaviestFight(benchmark::State& state) {
    for (auto _ : state) {
        const Json logic =
            Drive(FightStart(state) + Format("stats\nautoplay level {0}\nstats\n", kFightSeconds), "--debug")
                .back()
                .json.At("logicMs");
        for (const char* name : {"mean", "p99", "max"}) state.counters[name] = logic.At(name).AsDouble();

        const auto answers =
            Drive(FightStart(state) + "stats\n" + Repeated("autoplay level 1\nstats\n", kFightSeconds), "--debug");
        for (std::size_t i = kFightSetUpAnswers + 2; i < answers.size(); i += 2) {
            for (const char* name : {"drawCalls", "triangles", "rssMb"}) {
                state.counters[name] = std::max<double>(state.counters[name], answers[i].json.At(name).AsDouble());
            }
        }
    }
}

/// Every frame drawn, in the quality that a new player has.
void HeaviestFightDrawn(benchmark::State& state) {
    constexpr int kFrames = 300;
    for (auto _ : state) {
        const auto answers =
            Drive(FightStart(state) + "autoplay level 5\nautoplay level 5\n", "--debug --draw --size 540x960");
        state.counters["fps"] = kFrames / answers.at(kFightSetUpAnswers + 1).seconds;
    }
}

/// Resident memory and live objects just after the 11th and the 101st start of one level, when nothing of the last
/// fight is left: a plain fight, a boss and a car chase.
void Replays(benchmark::State& state) {
    const std::string start = Format("start {0} {1} 0\n", state.range(0), state.range(1));
    const std::string replay = start + "autoplay level\n";
    for (auto _ : state) {
        const auto answers = Drive("lobby\n" + Repeated(replay, 10) + start + "stats\nautoplay level\n" +
                                   Repeated(replay, 90) + start + "stats\n");
        for (const std::string name : {"objects", "rssMb"}) {
            state.counters[name + "At10"] = answers.at(22).json.At(name).AsDouble();
            state.counters[name + "At100"] = answers.back().json.At(name).AsDouble();
        }
    }
}

BENCHMARK(StartToLobby)
    ->Setup(MakeAccount)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(LevelChange)
    ->Setup(MakeAccount)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(HeaviestFight)->Setup(MakeAccount)->Args({4, 8})->Args({3, 13})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(HeaviestFightDrawn)->Setup(MakeAccount)->Args({4, 8})->Args({3, 13})->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(Replays)
    ->Setup(MakeAccount)
    ->Args({9, 3})
    ->Args({10, 20})
    ->Args({9, 12})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
}  // namespace engine
