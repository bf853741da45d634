/*
 * Reads whole files and replaces them so that a reader of the path sees either the old content or
 * the new. A replacement is written to a neighbouring temporary file and synced, then renamed over
 * the target, and last the folder is synced so that the rename itself is kept. Failures travel
 * through `errno`, which must be turned into a `FileError` before another system call overwrites
 * it.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/static_state.h"
#include "engine/core/text.h"

namespace engine {
namespace {

FolderSync folderSync = &fsync;

RESETS_STATIC_STATE("Files", [] { folderSync = &fsync; });

/// An open file that closes itself.
struct Descriptor {
    Descriptor(const std::string& path, int flags) : id(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (id >= 0) close(id);
    }

    const int id;
};

FileError Failure(const char* verb, const std::string& path) {
    // Taken first, since building the message may itself change `errno`.
    const int code = errno;
    return FileError(Format("cannot {0} {1}: {2}", verb, path, std::strerror(code)), code);
}

// `write` may take fewer bytes than offered, so the loop drops what was taken and offers the rest.
// An interrupted call took nothing and is repeated. A descriptor that failed to open skips the
// loop and gives false with the `errno` of `open` intact.
bool WriteDurably(const Descriptor& file, std::string_view bytes) {
    while (file.id >= 0 && !bytes.empty()) {
        const ssize_t written = write(file.id, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return file.id >= 0 && fsync(file.id) == 0;
}

/// Some file systems (shared folders of virtual machines, some network mounts) answer a folder's sync so; the rename
/// is then as durable as they can make it.
bool CannotSyncFolders(int code) { return code == EINVAL || code == ENOTSUP; }

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const Descriptor file(path, O_RDONLY);
    if (file.id < 0 && errno == ENOENT) return std::nullopt;
    if (file.id < 0) throw Failure("read", path);
    std::string bytes;
    char chunk[1 << 16];
    // 0 is the end of the file; -1 counts as true and so reaches the checks in the body.
    while (const ssize_t count = read(file.id, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) throw Failure("read", path);
        if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!WriteDurably(file, bytes) || rename(temporary.c_str(), path.c_str()) != 0) {
        // Built before `unlink`, which could replace the `errno` that tells the real cause.
        const FileError failure = Failure("write", path);
        unlink(temporary.c_str());
        throw failure;
    }
    // Made absolute because a bare name such as "a.txt" has an empty parent path, which cannot be
    // opened.
    const Descriptor folder(std::filesystem::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
    if (folder.id < 0 || (folderSync(folder.id) != 0 && !CannotSyncFolders(errno))) throw Failure("write", path);
}

void ReplaceFolderSync(FolderSync sync) { folderSync = sync ? sync : &fsync; }

std::string ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace engine
