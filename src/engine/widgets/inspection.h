#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

/// What a player could read and tap right now, for scripted play and tests.
/// In a path "(Clone)" is left out, and "Row[2]" is the third active sibling that is called "Row".
namespace engine::Inspection {

/// What can be seen and tapped on the screen.
struct Sight {
    std::vector<std::string> texts;      ///< Without markup, back to front.
    std::vector<std::string> buttons;    ///< The paths of the controls that a tap would reach.
    std::vector<std::string> overflows;  ///< "path: text" for each visible text that does not fit its box.
    /// "path: text (size)" for each visible text with a letter smaller than `smallestLetter` at the reference size.
    std::vector<std::string> smallTexts;
};

Sight Look(float smallestLetter = 0);

/// Where on the screen a pointer reaches the node whose path ends in `path`; the front-most if there are several.
/// Throws an error that says why if there is none, or if it is hidden or covered.
Vec2 PointOf(std::string_view path);
/// Whether there is such a point and the node is no control that is switched off.
bool CanTap(std::string_view path);

std::string PathOf(const SceneObject& object);

}  // namespace engine::Inspection
