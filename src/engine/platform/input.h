#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/maths.h"

namespace engine {

/// Keys by their place on the keyboard, whatever its layout.
enum class Key { W, A, S, D, Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, Delete, Home, End };

/// Something that the mouse or a finger did. Positions are screen pixels from the bottom left.
struct PointerInput {
    enum class Kind {
        Down,
        Move,  ///< Also while the mouse only hovers.
        Up,
        Cancel,  ///< The press ends without a click: the application lost the pointer.
        Wheel,
    };

    static constexpr int kMouse = 0;

    Kind kind = Kind::Move;
    Vec2 position{0, 0};
    int pointer = kMouse;  ///< Fingers count from 1.
    Vec2 wheel{0, 0};      ///< In notches; positive y is away from the player.
};

/// The player's input, as it stood when this frame began.
namespace Input {

/// In the order in which they happened. A press and its release can fall into one frame.
const std::vector<PointerInput>& PointerEvents();
/// Where a pointer was last seen.
Vec2 PointerPosition();
/// Whether any pointer is pressed.
bool IsPointerHeld();
bool WasPointerPressed();
bool WasPointerReleased();

bool IsKeyHeld(Key key);
bool WasKeyPressed(Key key);
bool WasKeyReleased(Key key);
/// WASD and the arrow keys as -1, 0 or 1 on each axis, y up.
Vec2 DirectionKeys();
/// The UTF-8 text typed in this frame.
const std::string& TypedText();

// The window, the drive and tests feed it through these. What is posted is seen by the next frame.
void Post(const PointerInput& event);
void PostKey(Key key, bool held);
void PostText(std::string_view text);
/// Cancels every press and lets go of every key.
void ReleaseAll();

/// Makes what was posted current. Every frame begins with this.
void Advance();

}  // namespace Input

}  // namespace engine
