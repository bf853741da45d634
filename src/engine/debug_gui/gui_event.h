#pragma once

#include <optional>

#include "engine/platform/input.h"

namespace engine {

/// What a pass of the debug interface reacts to. Pointers arrive as the main button, without modifier keys.
struct GuiEvent {
    enum class Type { Repaint, MouseDown, MouseUp, MouseMove, MouseDrag, ScrollWheel, KeyDown, KeyUp };
    enum Modifiers { kNoModifiers = 0, kShift = 1, kControl = 2, kAlt = 4 };

    Type type = Type::Repaint;
    std::optional<Key> key = {};
    int button = 0;
    int modifiers = kNoModifiers;
};

}  // namespace engine
