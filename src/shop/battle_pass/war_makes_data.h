#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the battle pass.
class WarMakesData : public UserPersistenBase {  // UNBUILT
public:
    void SetStartTime(std::int64_t value) { startTime = value; }
    std::int64_t startTime = 0;

    std::string KEY() const override { return "WarMakesData"; }

    bool IsAdditional() const { return additional == 1; }
    int WarMp() const { return warMp; }
    void SetWarMp(int value) { warMp = value; }

    int warMp = 0;
    int additional = 0;  ///< 1 while the premium track is owned.
};

}  // namespace game
