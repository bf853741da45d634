#pragma once

#include <string>
#include <string_view>

#include "ui/tools/rect_transform_extensions.h"

namespace engine {
class Button;
class Graphic;
class Image;
class RawImage;
class Sequence;
class Sprite;
class Text;
class Texture;
}  // namespace engine

namespace game {

/// Small helpers for widgets.
namespace UIToolsOld {

/// Every image at and below the button.
void SetGray(Ref<Button> btn, bool isTrue);
/// One text or image.
void SetGray(Ref<Graphic> graphic, bool isTrue);

using RectTransformExtensions::GetAnchorPresets;
using RectTransformExtensions::GetPivotPresets;
using RectTransformExtensions::SetAnchor;
using RectTransformExtensions::SetPivot;
void CopyRectTransformParam(Ref<RectTransform> target, Ref<RectTransform> refer);

/// Appends a second of counting from `oldValue`, which becomes `newValue` at once.
void TextRoll(const Sequence& mScoreSequence, float& oldValue, float newValue, Ref<Text> text, Action<> callBack = {});
std::string SetTxtColor(const std::string& color, const std::string& txtContent);
/// How long a text takes at `time` for each character.
float GetStringTime(std::string_view str, float time);

// From the built-in resources, or nothing.
Shared<Sprite> LoadSprite(const std::string& path);
Shared<Texture> LoadTexture2D(const std::string& path);
// Swaps the picture for an empty one.
void UnloadTexture(Ref<Image> img);
void UnloadTexture(Ref<RawImage> img);

}  // namespace UIToolsOld

namespace UITools {

/// A copy of a built-in resource, named like it. Nothing, and an error line, if there is none.
Ref<SceneObject> CreateUiItem(const std::string& l_gameObjectName, Ref<SceneObject> l_parent = nullptr);

}  // namespace UITools

}  // namespace game
