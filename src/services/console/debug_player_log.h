#pragma once

#include <string>

#include "foundation/singletons/base_singlton.h"

namespace game {

/// The developer console and the switches that the rest of the game reads.
class DebugPlayerLog : public BaseSinglton<DebugPlayerLog> {
public:
    static constexpr int kNoForcedLevel = -1;

    void Init() override;

    /// Whether the host's debug switch is on and the console is running. It makes no console while the switch is off.
    static bool IsActive();
    /// The level that the next start enters in place of the one asked for.
    int SetNextLevel() const;

    /// The host's debug switch.
    static inline bool Able = true;
    bool NetworkTime = true;  ///< Calendar time is fetched from the network.
    bool NoAds = false;       ///< Rewarded videos are simulated.
    std::string m_setNextLevel = "-1";
};

}  // namespace game
