#pragma once

#include "foundation/tables/base_content.h"
#include "foundation/types/fashion_types.h"

namespace game {

/// One fashion skin.
class FashionConfig : public BaseContent {  // UNBUILT
public:
    FashionType type = FashionType::Body;
    std::string iconName;
    std::string modePath;
    int sort = 0;
    int prop1ID = 0;
    float prop1Val = 0;
    int prop2ID = 0;
    float prop2Val = 0;
};

}  // namespace game
