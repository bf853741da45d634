#pragma once

#include <array>

namespace game {

/// Says how many of an item's jewel sockets are open.
class IncludeMgr {
public:
    static IncludeMgr& Instance();

    int GetUnlockSlot() const;

    /// The account level that opens each socket.
    static constexpr std::array<int, 3> UnlockLevel{20, 60, 100};
};

}  // namespace game
