#pragma once

#include <string>

#include "foundation/tables/base_content.h"

namespace game {

/// An attribute that equipment can have.
// UNBUILT
class EquipDataentryTxt : public BaseContent {
public:
    std::string showName;  ///< The text key of its name.
    bool isPercent = false;
};

}  // namespace game
