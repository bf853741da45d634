#pragma once

#include <string>

namespace game {

/// The built content, which lies beside the program.
std::string ContentDir();

/// The folder of the player's files, held by this process alone.
class DataFolder {
public:
    /// Makes the folder if need be; an empty path means $XDG_DATA_HOME/tuvrin. Throws if it cannot be used or another
    /// copy of the game holds it.
    explicit DataFolder(const std::string& requested);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    const std::string& Path() const { return path; }

private:
    std::string path;
    int lock = -1;
};

}  // namespace game
