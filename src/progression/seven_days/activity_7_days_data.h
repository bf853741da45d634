#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the seven-day event.
class Activity7DaysData : public UserPersistenBase {  // UNBUILT
public:
    std::string KEY() const override { return "Activity7DaysData"; }

    bool m_IsActivity7DaysEnd = false;
};

}  // namespace game
