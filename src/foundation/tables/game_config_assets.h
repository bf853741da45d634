#pragma once

#include "foundation/prelude.h"
#include "foundation/types/effect_play_info.h"

namespace game {

/// The game-wide settings that are content rather than code.
class GameConfigAssets : public Asset {
public:
    /// Throws before `Load`.
    static GameConfigAssets& Instance();
    static void Load();

    void Describe(Fields& fields) override;

    float killTaskWaveTimeSpace = 0;       ///< Seconds between two waves of a kill task.
    float armShowHpP = 0;                  ///< Below this fraction of health a buff level offers its first group.
    EffectPlayInfo getBuffEffectInfo;      ///< Played when a buff that asks for the default effect is added.
    EffectPlayInfo createEnemyEffectInfo;  ///< Played where an enemy spawns.
};

}  // namespace game
