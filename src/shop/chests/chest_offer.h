#pragma once

#include "foundation/prelude.h"

namespace engine {
class Sprite;
}

namespace game {

class PropInfo;
class StoreConfig;

/// The numbers are the first value that `OpenTreasureUIWindow` is opened with.
enum class ChestKind { Ordinary = 1, Advanced = 2, Ten = 3 };

/// What opening a chest costs at this moment: keys if there are enough, else a video for the ordinary one while any
/// are left, else diamonds. Ten chests always cost diamonds.
struct ChestOffer {
    static ChestOffer Now(ChestKind kind);

    /// In diamonds.
    int Price() const;
    bool IsAffordable() const;
    /// Of the key or the diamonds.
    Shared<Sprite> CostIcon() const;
    /// "3/1" for keys, "7/10" for videos, or the price.
    std::string CostText() const;

    /// Takes the cost, and calls `paid` if that succeeds: at once, or when the video has been watched.
    void Pay(Action<> paid) const;
    /// Draws and grants the contents, and gives the values for the window that shows them.
    Args Draw() const;

    ChestKind kind = ChestKind::Ordinary;
    int level = 1;
    Shared<StoreConfig> storeConfig;
    int needNum = 1;            ///< Keys.
    Shared<PropInfo> propInfo;  ///< The player's keys, if any.
    bool isUseKey = false;
    bool isVideo = false;
};

}  // namespace game
