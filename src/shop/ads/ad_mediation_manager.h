#pragma once

#include "foundation/prelude.h"

namespace game {

/// Talks to the ad mediation service.
class AdMediationManager : public Component {  // UNBUILT
public:
    static Ref<AdMediationManager> Create() { return nullptr; }
};

}  // namespace game
