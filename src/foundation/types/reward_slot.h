#pragma once

#include "foundation/prelude.h"

namespace game {

/// One step of a reward track: closed, then open, then claimed.
struct RewardSlot {
    void Describe(Fields& fields) {
        fields("isMaySignin", isMaySignin);
        fields("isGetAward", isGetAward);
    }

    bool IsClaimable() const { return isMaySignin && !isGetAward; }

    bool isMaySignin = false;  ///< It is open.
    bool isGetAward = false;   ///< It is claimed.
};

}  // namespace game
