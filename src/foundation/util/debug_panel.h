#pragma once

#include <string>

namespace game {

/// A column of the developer console that is filled anew at every drawing pass.
class DebugPanel {
public:
    virtual ~DebugPanel() = default;

    virtual void Label(const std::string& text) = 0;
    /// Returns whether it has just been pressed.
    virtual bool Button(const std::string& text) = 0;
};

}  // namespace game
