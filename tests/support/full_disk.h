#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine::testing {

/// While it lives no file of this process may grow beyond the bytes it was given, so that writes fail as on a full
/// disk. It lifts the limit again however its scope ends.
class FilesUpTo {
public:
    explicit FilesUpTo(rlim_t bytes) : signal(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &unlimited);
        const rlimit tight{bytes, unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FilesUpTo(const FilesUpTo&) = delete;
    FilesUpTo& operator=(const FilesUpTo&) = delete;
    ~FilesUpTo() {
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, signal);
    }

private:
    void (*signal)(int);
    rlimit unlimited{};
};

/// Runs `step` while no file of this process may grow beyond `bytes`.
template <class Step>
void WithFilesUpTo(rlim_t bytes, Step step) {
    const FilesUpTo limit(bytes);
    step();
}

}  // namespace engine::testing
