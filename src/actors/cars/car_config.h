#pragma once

#include "foundation/types/effect_play_info.h"

namespace game {

/// The tuning of a kind of car.
class CarConfig : public Asset {
public:
    /// An effect that the car plays, with a label for the author.
    struct carEffect {
        void Describe(Fields& fields);

        std::string tips;  ///< A label for the author.
        bool isPlay = false;
        EffectPlayInfo effectInfo;
    };

    // The places in `carEffects`
    static constexpr int kBrakingEffect = 0;
    static constexpr int kSpeedUpEffect = 1;  ///< With `isPlay` it is also played at every boost.
    static constexpr int kTraceEffect = 2;
    static constexpr int kHudEffect = 3;  ///< Only its `isPlay` counts: the HUD shows every boost.

    void Describe(Fields& fields) override;

    float maxSpeed = 0;
    float miniSpeed = 0;        ///< It slows no further unless it is being stopped.
    float acceleratedTime = 0;  ///< Growth of the accelerator value per second.
    float brakingLength = 0;    ///< Growth of the braking value per second.
    float torque = 0.5f;        ///< Scales the turning rate and the sideways speed.
    float straighten = 0.2f;    ///< Per logic tick, when nobody steers.
    std::vector<carEffect> carEffects;
};

}  // namespace game
