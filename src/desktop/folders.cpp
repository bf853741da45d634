/*
 * Finds the content and data folders and holds the latter for one process. The constructor makes
 * the folder, then takes a lock on a file inside it, which lasts until the destructor closes the
 * descriptor.
 */
#include "desktop/folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/files.h"
#include "foundation/prelude.h"

namespace game {
namespace {

std::string DefaultDataDir() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG specification asks, and HOME is tried next.
    if (dataHome && *dataHome == '/') return std::string(dataHome) + "/tuvrin";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/.local/share/tuvrin";
    throw Error("there is no home folder; name a data folder with --data-dir");
}

}  // namespace

std::string ContentDir() { return ProgramFolder() + "/content"; }

DataFolder::DataFolder(const std::string& requested)
    : path(std::filesystem::absolute(requested.empty() ? DefaultDataDir() : requested)) {
    std::error_code failure;
    std::filesystem::create_directories(path, failure);
    if (failure) throw Error(Format("cannot make the data folder {0}: {1}", path, failure.message()));

    lock = open((path + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (lock < 0) throw Error(Format("cannot use the data folder {0}: {1}", path, std::strerror(errno)));
    // Only a lock held elsewhere stops the start; after another failure of flock the game runs
    // without one.
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(lock);
        throw Error("another copy of the game is using the data folder " + path);
    }
}

DataFolder::~DataFolder() { close(lock); }

}  // namespace game
