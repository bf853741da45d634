/*
 * Forward-declares engine types, so that headers can name them without their definitions.
 */
#pragma once

namespace engine {
class Button;
class Camera;
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace engine
