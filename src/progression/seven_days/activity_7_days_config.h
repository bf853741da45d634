#pragma once

#include "foundation/tables/base_content.h"

namespace game {

/// One task of the seven-day event.
class Activity7DaysConfig : public BaseContent {  // UNBUILT
public:
    int targetType = 0;
    int targetLevel = 0;
};

}  // namespace game
