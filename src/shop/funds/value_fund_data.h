#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the value fund.
class ValueFundData : public UserPersistenBase {  // UNBUILT
public:
    bool IsMaySignin() { return false; }

    std::string KEY() const override { return "ValueFundData"; }
};

}  // namespace game
