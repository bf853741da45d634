#pragma once

#include "combat/entity/base_info.h"

namespace game {

/// An enemy's attributes, and what its template says about it.
class BossInfo : public BaseInfo {
public:
    void Describe(Fields& fields) override;

    int bossInfoID = 0;                         ///< Its row in the enemy table.
    int nameKey = 0;                            ///< The text on the HUD's boss bar.
    int hPShowID = 0;                           ///< Above 0 it has the HUD's bar, with that head; else one overhead.
    float roundsRande = 0;                      ///< How far it roams.
    Vec3 roundsCentralPos{0, 2, 0};             ///< Its home.
    float StandToRoundsTime = 3;                ///< Seconds of rest after a walk.
    Vec3 OnDmageEffectPositionOffset{0, 4, 0};  ///< Where it bleeds from a hit that has no position.
    int DeathSoundID = 0;
    int BearAttackSoundID = 0;
    int OnDeathUsedSkillIndex = -1;  ///< A skill that it casts before it falls.
    float deathRecycleTime = 0;      ///< Seconds that it lies before it sinks.

    // A template may set these, but the game does not read them
    Vec3 InitCentralPos{0, 2, 0};
    int propAssetId = 0;
};

}  // namespace game
