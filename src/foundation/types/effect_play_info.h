#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// What an effect's position or rotation is measured from.
NAMED_ENUM(RelativeType, World, Self, SelfPosition, Target, TargetPosition, WorldRelativePosition);
/// What an effect hangs under or follows.
NAMED_ENUM(ParentNodeType, World, Self, Target, SelfPosition, TargetPosition, FirePoints);

/// A request to play an effect, as assets and templates hold it.
struct EffectPlayInfo {
    void Describe(Fields& fields);

    std::string Name;       ///< A key of the template table; empty for no effect.
    int SoundID = 0;        ///< 0 for none.
    float Duration = 0;     ///< Seconds; 0 or less lasts until it is ended.
    float EndDuration = 0;  ///< Seconds of the end animation.
    bool IsCanTimeScale = false;
    bool DontCompleteOnLevelClear = false;
    RelativeType PositionRelativeType = RelativeType::World;
    RelativeType RotationRelativeType = RelativeType::World;
    ParentNodeType Parent = ParentNodeType::World;
    Vec3 Position;
    Vec3 Rotation;
    Vec3 ScaleAdd;               ///< Added to the effect's own scale.
    int iFirePointIndex = 0;     ///< From 0.
    int iEffectHolderIndex = 0;  ///< From 1; 0 for none.
};

}  // namespace game
