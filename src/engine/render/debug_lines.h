#pragma once

#include "engine/core/maths.h"

/// Lines in the world that help a developer see what the game is doing.
namespace engine::DebugLines {

/// Does nothing outside a development run. With no `seconds` the line shows for one frame.
void Draw(Vec3 from, Vec3 to, Color color = kWhite, float seconds = 0);

}  // namespace engine::DebugLines
