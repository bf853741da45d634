#pragma once

#include "foundation/prelude.h"

namespace game {

class BuffAble;
class LevelPlayerInfo;

/// What the windows over a level ask of it. They can be closed after its scene has gone.
namespace current_run {

LevelPlayerInfo& Record();
/// The hero's level within the run.
int XpLevel();
/// Nothing outside a level.
Ref<BuffAble> HeroBuffs();
/// Does nothing outside a level.
void ActivateJoystick(bool active);

}  // namespace current_run
}  // namespace game
