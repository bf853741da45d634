/*
 * Translates SDL's events into the engine's own input. `PostSdlInput` picks a helper by the
 * event's type; the helper turns keys into `Key` values and positions into screen pixels, then
 * hands the result to `Input`, where the next frame sees it. Nothing is kept here between events.
 */
#include "engine/platform/sdl_input.h"

#include <SDL.h>

#include <utility>

#include "engine/platform/input.h"

namespace engine {
namespace {

using Kind = PointerInput::Kind;

// Scancodes name places on the keyboard, as `Key` does. Both enter keys share one `Key`, so the
// game cannot tell them apart.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_W, Key::W},
    {SDL_SCANCODE_A, Key::A},
    {SDL_SCANCODE_S, Key::S},
    {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
};

// A key outside the table posts nothing. SDL repeats the down event while a key is held;
// `Input::PostKey` drops the repeats.
void PostKey(const SDL_KeyboardEvent& event) {
    for (const auto& [scancode, key] : kKeys) {
        if (scancode == event.keysym.scancode) Input::PostKey(key, event.state == SDL_PRESSED);
    }
}

// The pointer is left at its default, `kMouse`. With a window of 400 by 800 points, a framebuffer
// of 800 by 1600 pixels and no offset, the point (100, 200) becomes (200, 1200).
void PostButton(const SDL_MouseButtonEvent& event, const WindowToScreen& mapping) {
    if (event.button != SDL_BUTTON_LEFT) return;
    Input::Post({event.state == SDL_PRESSED ? Kind::Down : Kind::Up, mapping.FromPoint(event.x, event.y)});
}

// The precise amounts keep the fractions of a notch that smooth wheels and touchpads send.
void PostWheel(const SDL_MouseWheelEvent& event, const WindowToScreen& mapping) {
    Input::Post({.kind = Kind::Wheel,
                 .position = mapping.FromPoint(event.mouseX, event.mouseY),
                 .wheel = {event.preciseX, event.preciseY}});
}

// SDL gives touch positions as fractions of the window, not points. The id is cut to 16 bits to
// fit an int, and the 1 keeps it clear of the mouse's 0: id 0 becomes pointer 1, and 0x10002
// becomes 3.
void PostFinger(Kind kind, const SDL_TouchFingerEvent& event, const WindowToScreen& mapping) {
    constexpr SDL_FingerID kIdMask = 0xffff;
    Input::Post({kind, mapping.FromFraction(event.x, event.y), 1 + static_cast<int>(event.fingerId & kIdMask)});
}

}  // namespace

void PostSdlInput(const SDL_Event& event, const WindowToScreen& mapping) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: return PostKey(event.key);
        case SDL_TEXTINPUT: return Input::PostText(event.text.text);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return PostButton(event.button, mapping);
        case SDL_MOUSEMOTION: return Input::Post({Kind::Move, mapping.FromPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL: return PostWheel(event.wheel, mapping);
        case SDL_FINGERDOWN: return PostFinger(Kind::Down, event.tfinger, mapping);
        case SDL_FINGERMOTION: return PostFinger(Kind::Move, event.tfinger, mapping);
        case SDL_FINGERUP: return PostFinger(Kind::Up, event.tfinger, mapping);
        default: return;
    }
}

}  // namespace engine
