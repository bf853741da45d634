#pragma once

namespace game {

/// How far the player has come, which scales what the store offers.
struct StoreProgress {
    static StoreProgress OfPlayer();

    /// The tier of the equipment on sale, from 1 to 10.
    int BoxLevel() const;
    /// The factor on the amounts and prices of the black market's props, from 1 to 3.
    int MarketFactor() const;
    /// From 0 to 6.
    int GiftGrade() const;

    int chapter = 1;
    int passedLevels = 0;  ///< In that chapter, at normal difficulty.
};

}  // namespace game
