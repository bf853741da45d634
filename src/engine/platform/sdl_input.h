#pragma once

#include "engine/core/maths.h"

union SDL_Event;

namespace engine {

/// Turns the window system's positions, which run from the top left, into the game's screen pixels.
struct WindowToScreen {
    Vec2 windowSize;
    Vec2 framebufferSize;
    Vec2 screenOrigin;

    Vec2 FromFraction(float x, float y) const { return Vec2(x, 1 - y) * framebufferSize - screenOrigin; }
    Vec2 FromPoint(int x, int y) const {
        return FromFraction(static_cast<float>(x) / windowSize.x, static_cast<float>(y) / windowSize.y);
    }
};

/// Posts a mouse, finger, key or text event to `Input`; ignores any other.
void PostSdlInput(const SDL_Event& event, const WindowToScreen& mapping);

}  // namespace engine
