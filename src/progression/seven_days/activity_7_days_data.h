#pragma once

#include "engine/core/calendar.h"
#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the seven-day event.
class Activity7DaysData : public UserPersistenBase {  // UNBUILT
public:
    void SetIsActivity7DaysEnd(bool value) { m_IsActivity7DaysEnd = value; }
    std::int64_t m_startTime = Calendar::UnixSeconds();

    std::string KEY() const override { return "Activity7DaysData"; }

    bool m_IsActivity7DaysEnd = false;
};

}  // namespace game
