#pragma once

#include "playerdata/save/user_persisten_base.h"

namespace game {

/// The saved state of the theme event.
class ActivityThemeData : public UserPersistenBase {  // UNBUILT
public:
    std::string KEY() const override { return "ActivityThemeData"; }
};

}  // namespace game
