#pragma once

#include "foundation/prelude.h"

namespace game {

class BaseInfo;

/// The component at the root of everything that fights.
class BaseEntity : public Component {  // UNBUILT
public:
    Ref<BaseInfo> baseInfo;
};

}  // namespace game
