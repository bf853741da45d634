#include "desktop/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

namespace game {
namespace {

std::atomic<bool> signalled = false;
int emptyInput = -1;

void AskToQuit(int) {
    signalled = true;
    // A read that was just about to begin would otherwise wait on.
    dup2(emptyInput, STDIN_FILENO);
}

}  // namespace

void CatchSignals() {
    emptyInput = open("/dev/null", O_RDONLY | O_CLOEXEC);
    struct sigaction action = {};
    action.sa_handler = AskToQuit;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace game
