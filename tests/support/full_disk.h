#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine::testing {

/// Runs `step` while no file of this process may grow beyond `bytes`, so that writes fail as on a full disk.
template <class Step>
void WithFilesUpTo(rlim_t bytes, Step step) {
    rlimit unlimited{};
    getrlimit(RLIMIT_FSIZE, &unlimited);
    const rlimit tight{bytes, unlimited.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    step();
    setrlimit(RLIMIT_FSIZE, &unlimited);
}

}  // namespace engine::testing
