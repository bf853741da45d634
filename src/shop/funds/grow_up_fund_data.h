#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the growth fund.
class GrowUpFundData : public UserPersistenBase {  // UNBUILT
public:
    bool IsMaySignin() { return false; }

    std::string KEY() const override { return "GrowUpFundData"; }
};

}  // namespace game
