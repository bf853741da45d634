#pragma once

#include "foundation/prelude.h"

namespace game {

/// Starts the social service.
class SocialSdkManager : public Component {  // UNBUILT
public:
    static Ref<SocialSdkManager> Create() { return nullptr; }
};

}  // namespace game
