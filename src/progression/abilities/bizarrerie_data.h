#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the ability realm.
class BizarrerieData : public UserPersistenBase {  // UNBUILT
public:
    std::string KEY() const override { return "BizarrerieData"; }
};

}  // namespace game
