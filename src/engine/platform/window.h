#pragma once

#include <optional>

#include "engine/core/maths.h"

namespace engine {

/// A rectangle of whole pixels, measured from the bottom left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// The process's one window and its OpenGL ES 3.0 context. Both outlive the engine, so that whatever holds GL objects
/// can release them when it ends.
namespace Window {

/// What the window system has asked for since the last poll.
struct Requests {
    bool close = false;
    bool minimised = false;  ///< Stays set until the window is restored.
};

/// Opens a resizable window, by default in portrait and as tall as fits the display. Throws if it cannot.
void Open(const char* title, std::optional<Vec2> size);
bool IsOnScreen();

/// Call it before using GL. Without an open window it makes an offscreen context on first use, whose default
/// framebuffer has the size of `ScreenSize()`. Throws if it cannot.
void EnsureContext();
bool HasContext();

/// The size of the default framebuffer.
Vec2 FramebufferSize();
/// Where the game's screen lies in the default framebuffer. It has the size of `ScreenSize()`; the rest is black bars.
PixelRect Viewport();
/// The centred part of a framebuffer that a portrait game can use.
PixelRect Letterbox(int width, int height);

/// Hands the window's events to `Input` and its size to the engine.
Requests Poll();
/// Shows what was drawn. Nothing for an offscreen context.
void Present();
void Close();

}  // namespace Window

}  // namespace engine
