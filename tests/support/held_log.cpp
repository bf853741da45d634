// A test program run by itself prints GoogleTest's lines, and the log of a test only when that test fails, crashes or
// is stopped by a sanitizer. Whatever reaches standard error meanwhile (the log, the libraries' own lines, a report) is
// held until the test ends. With TUVRIN_TEST_LOG=1 everything is written as it comes; CTest sets it for the tests that
// it runs one by one.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/registry.h"

// Called by the sanitizers just before they end the process.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace engine::testing {
namespace {

constexpr const char* kShowEveryLog = "TUVRIN_TEST_LOG";
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGINT, SIGTERM};

/// Standard error made into a pipe, whose bytes a thread gathers so that no writer waits.
class HeldErrors {
public:
    void Start() {
        std::fflush(stderr);
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) return;
        original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
        fcntl(ends[0], F_SETFL, O_NONBLOCK);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
        held = ends[0];
        std::thread([this] { Gather(); }).detach();
    }

    bool IsHolding() const { return held >= 0; }

    /// Everything written since the last call.
    std::string Take() {
        std::fflush(stderr);
        const std::lock_guard hold(lock);
        ReadWhatIsThere();
        return std::exchange(bytes, {});
    }

    /// Writes to standard error as it was.
    void Show(const std::string& text) const {
        std::fflush(stdout);
        WriteAll(text.data(), text.size());
    }

    /// Gives standard error back. Gives what was written since the last `Take`.
    std::string Stop() {
        std::string rest = Take();
        dup2(original, STDERR_FILENO);
        return rest;
    }

    /// For a process that is ending now, from a signal handler: shows all that is held. It waits a little for the
    /// gathering thread, but not for a lock that the ending thread itself may hold.
    void ShowAllNow() {
        bool locked = false;
        for (int tries = 0; tries < 100 && !(locked = lock.try_lock()); ++tries) {
            const timespec pause{0, 1'000'000};
            nanosleep(&pause, nullptr);
        }
        WriteAll(bytes.data(), bytes.size());
        bytes.clear();  // A sanitizer's death callback may follow the signal handler, or the other way round.
        char buffer[4096];
        for (ssize_t count; (count = read(held, buffer, sizeof buffer)) > 0;) WriteAll(buffer, count);
        if (locked) lock.unlock();
        dup2(original, STDERR_FILENO);  // for whatever the ending process still reports
    }

private:
    void Gather() {
        pollfd waiting{held, POLLIN, 0};
        while (true) {
            if (poll(&waiting, 1, -1) < 0) {
                if (errno == EINTR) continue;  // a signal that landed on this thread
                return;
            }
            const std::lock_guard hold(lock);
            if (!ReadWhatIsThere()) return;
        }
    }

    /// Gives false once no writer is left.
    bool ReadWhatIsThere() {
        char buffer[65536];
        while (true) {
            const ssize_t count = read(held, buffer, sizeof buffer);
            if (count > 0) {
                bytes.append(buffer, count);
            } else {
                return count < 0;
            }
        }
    }

    void WriteAll(const char* data, std::size_t size) const {
        while (size > 0) {
            const ssize_t written = write(original, data, size);
            if (written <= 0) return;
            data += written;
            size -= written;
        }
    }

    std::mutex lock;
    std::string bytes;
    int held = -1;
    int original = STDERR_FILENO;
};

// Never destroyed: the gathering thread and a crash may still use it as the process ends.
HeldErrors& Errors() {
    static auto& errors = *new HeldErrors;
    return errors;
}

struct sigaction previousActions[std::size(kCrashSignals)];

void ShowAndCrash(int signal, siginfo_t* info, void*) {
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i) {
        if (kCrashSignals[i] == signal) sigaction(signal, &previousActions[i], nullptr);
    }
    Errors().ShowAllNow();
    // A fault of the program happens again when the handler returns, now for the handler before this one; any other
    // signal is given again.
    const bool isFault = signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE || signal == SIGILL;
    if (!isFault || info->si_code <= 0) raise(signal);
}

/// A stack overflow leaves the handler no room on the thread's own stack. A sanitizer may have given one already.
void GiveThisThreadASignalStack() {
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE)) return;
    static auto& room = *new std::vector<char>(64 * 1024);
    stack_t stack{};
    stack.ss_sp = room.data();
    stack.ss_size = room.size();
    sigaltstack(&stack, nullptr);
}

void ShowOnCrash() {
    GiveThisThreadASignalStack();
    struct sigaction action = {};
    action.sa_sigaction = &ShowAndCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    for (std::size_t i = 0; i < std::size(kCrashSignals); ++i)
        sigaction(kCrashSignals[i], &action, &previousActions[i]);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback([] { Errors().ShowAllNow(); });
}

class ShowsTheLogOfAFailure : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override {
        const char* showEvery = std::getenv(kShowEveryLog);
        if (showEvery && *showEvery && std::strcmp(showEvery, "0") != 0) return;
        Errors().Start();
        if (Errors().IsHolding()) ShowOnCrash();
    }

    // Runs before GoogleTest's own line that ends the test, so the log comes between the failure and that line.
    void OnTestEnd(const ::testing::TestInfo& test) override {
        if (!Errors().IsHolding()) return;
        const std::string log = Errors().Take();
        if (test.result()->Failed()) Errors().Show(log);
    }

    void OnTestProgramEnd(const ::testing::UnitTest& program) override {
        if (!Errors().IsHolding()) return;
        const std::string rest = Errors().Stop();
        if (program.Failed()) Errors().Show(rest);
    }
};

AT_STARTUP(::testing::UnitTest::GetInstance()->listeners().Append(new ShowsTheLogOfAFailure));

}  // namespace
}  // namespace engine::testing
