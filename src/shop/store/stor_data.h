#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the store.
class StorData : public UserPersistenBase {  // UNBUILT
public:
    std::string KEY() const override { return "StorData"; }
    bool IsSpeedUpEnd() const { return true; }

    bool m_isNoAds = false;
};

}  // namespace game
