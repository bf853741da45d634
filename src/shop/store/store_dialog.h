#pragma once

#include "foundation/prelude.h"

namespace game {

/// The store page.
class StoreDialog : public Component {
public:
    static constexpr int BoxPrice_1 = 50;  ///< Diamonds for an ordinary chest.
    static constexpr int BoxPrice_2 = 50;  ///< Diamonds for each key that an advanced chest needs.
    static constexpr int ChestVideoCount = 10;

    // The rules that follow the player's progress (store_prices.cpp)
    /// The tier of a chest's equipment. The bag's chests, `propType` 1 and 2, are at least 3 and 4.
    static int GetBoxLevel(int propType);
    /// The factor on the black market's props.
    static int GetHeiShiLevel();
    /// The keys for an advanced chest of that level.
    static int GetNeedNum(int level);
    /// With the battle pass's discount if the player has it, or else if asked for.
    static int GetTenBoxPrice(bool ifIsAdditional);

    static Ref<StoreDialog> Instance() { return nullptr; }  // UNBUILT
    void Jump() {}
};

}  // namespace game
