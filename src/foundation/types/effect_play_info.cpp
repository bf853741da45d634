/*
 * Hands the members of an effect request to a `Fields` visitor, one call for each, beside its text
 * key; a member added to the struct stays unknown to that visitor until it gets a line here.
 */
#include "foundation/types/effect_play_info.h"

namespace game {

void EffectPlayInfo::Describe(Fields& fields) {
    fields("Name", Name);
    fields("SoundID", SoundID);
    fields("Duration", Duration);
    fields("EndDuration", EndDuration);
    fields("IsCanTimeScale", IsCanTimeScale);
    fields("DontCompleteOnLevelClear", DontCompleteOnLevelClear);
    fields("PositionRelativeType", PositionRelativeType);
    fields("RotationRelativeType", RotationRelativeType);
    fields("Parent", Parent);
    fields("Position", Position);
    fields("Rotation", Rotation);
    fields("ScaleAdd", ScaleAdd);
    fields("iFirePointIndex", iFirePointIndex);
    fields("iEffectHolderIndex", iEffectHolderIndex);
}

}  // namespace game
