#pragma once

#include <string_view>

#include "drive/session.h"
#include "engine/core/maths.h"

// The player's hand, for commands, tests and automatic play. `Inspection` tells what there is to tap, and
// `Joystick::Hold` steers. These throw if the node cannot be reached.

namespace game::drive {

/// Presses for a frame and lets go, then runs the frame in which the click happens.
void Tap(Session& session, std::string_view path);
/// Moves by that many pixels, y up, and rests before letting go so that nothing is flung.
void Drag(Session& session, std::string_view path, engine::Vec2 way);

}  // namespace game::drive
