#pragma once

#include "foundation/prelude.h"
#include "foundation/types/currency_sources.h"

namespace game {

/// Reports play to the analytics services.
class TrackDataManager {  // UNBUILT
public:
    void AddMoney(std::int64_t /*count*/, MoneyFrom /*from*/) {}
    void UseMoney(std::int64_t /*count*/, UseMoneyTo /*to*/) {}
    void AddDiamond(int /*count*/, DiamondFrom /*from*/) {}
    void UseDiamond(int /*count*/, UseDiamondTo /*to*/) {}
};

}  // namespace game
