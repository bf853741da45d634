#pragma once

#include "engine/animation/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;
class Text;

/// Tweens of widgets. The widget is the target.
namespace Tweens {

Tween Colorize(Ref<Graphic> graphic, Color end, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);
Tween Slide(Ref<Slider> slider, float value, float seconds);
Tween AnchoredMove(Ref<RectTransform> rectangle, Vec2 end, float seconds);
Tween Resize(Ref<RectTransform> rectangle, Vec2 sizeDelta, float seconds);
/// To a normalized position: 0 is the left or bottom end.
Tween ScrollHorizontally(Ref<ScrollView> view, float position, float seconds);
Tween ScrollVertically(Ref<ScrollView> view, float position, float seconds);
/// Types the text out from nothing, never stopping inside a character or a tag.
Tween Type(Ref<Text> label, std::string text, float seconds);

}  // namespace Tweens

}  // namespace engine
