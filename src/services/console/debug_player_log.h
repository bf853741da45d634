#pragma once

#include "foundation/singletons/base_singlton.h"

namespace game {

/// The developer console and its switches.
// UNBUILT
class DebugPlayerLog : public BaseSinglton<DebugPlayerLog> {
public:
    void Init() override { Object()->KeepAcrossScenes(); }

    /// The host's debug switch.
    static inline bool Able = true;
    /// Whether calendar time is fetched from the network.
    bool NetworkTime = true;
};

}  // namespace game
