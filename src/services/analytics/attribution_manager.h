#pragma once

#include "foundation/prelude.h"

namespace game {

/// Reports milestones to the attribution service.
class AttributionManager {  // UNBUILT
public:
    static void Init() {}
    static void OpenDay(int /*day*/) {}
    static void OnPaySuccessful(int /*payCount*/, float /*payTotal*/) {}
    static void OnAdStartShow() {}
};

}  // namespace game
