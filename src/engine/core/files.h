#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/error.h"

namespace engine {

/// The system refused a file operation: the disk is full, access is denied. Not a slip, so callers may handle it.
class FileError : public Error {
public:
    FileError(const std::string& message, int code) : Error(message), code(code) {}

    int code;  ///< The system's error number.
};

/// A whole file, or nothing if it does not exist. Throws a `FileError` if it exists and cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Replaces a file atomically and durably. Throws a `FileError` if it cannot, and then leaves the old file whole,
/// unless only the folder's sync failed: then the new file may already be in place.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// Makes a folder's entries durable, as `fsync` does: 0, or -1 with `errno` set.
using FolderSync = int (*)(int folder);
/// Lets a test play a file system that answers a folder's sync otherwise; `nullptr`, or the reset of static state,
/// puts the system's back.
void ReplaceFolderSync(FolderSync sync);

/// The folder of the running program; the built content lies in its "content".
std::string ProgramFolder();

}  // namespace engine
