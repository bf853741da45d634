#pragma once

#include <chrono>

namespace engine {

/// Measures how long code really takes. For profiling only: nothing in play may depend on it.
class Stopwatch {
public:
    void Restart() {
        start = Clock::now();
        running = true;
    }

    /// The milliseconds from the last `Restart` to the first `Stop` after it.
    double Stop() {
        if (running) elapsed = Clock::now() - start;
        running = false;
        return elapsed.count();
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point start;
    std::chrono::duration<double, std::milli> elapsed{};
    bool running = false;
};

}  // namespace engine
