#include "desktop/signals.h"

#include <atomic>
#include <csignal>

namespace game {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchSignals() {
    struct sigaction action = {};
    action.sa_handler = [](int) { signalled = true; };
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace game
