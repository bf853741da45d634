/*
 * Owns the one SDL window and its OpenGL ES context, in two forms: `Open` shows a window to the
 * player, while `EnsureContext` makes a hidden one for drawing without a display. `Poll` passes
 * window events to `state` and input to `PostSdlInput`, then publishes the size to the engine. On
 * screen the game draws in the `Viewport` that `Letterbox` computes, and pointer positions are
 * measured from that same corner. `Present` shows the finished frame, and `Close` returns
 * everything to the start.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/text.h"
#include "engine/platform/sdl_input.h"
#include "engine/scene/engine.h"

namespace engine::Window {
namespace {

constexpr Vec2 kReferenceSize{720, 1559};
constexpr float kWidestAspect = 9.f / 16;
constexpr float kShareOfDisplay = 0.92f;  ///< Leaves room for the title bar.
// The smallest window has exactly the widest aspect, 180 / 320 = 9 / 16, so it needs no bars.
constexpr int kSmallestWidth = 180;
constexpr int kSmallestHeight = 320;

// `onScreen` tells a window from `Open` apart from the hidden one, which also has a window and a
// context.
struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool onScreen = false;
    bool minimised = false;
} state;

[[noreturn]] void Fail(const char* what) { throw Error(Format("cannot {0}: {1}", what, SDL_GetError())); }

/// The Wayland library finds its display in XDG_RUNTIME_DIR unless it is given a socket or a full path. Without any of
/// them it can only fail, and it says so on standard error before SDL goes on to its next driver.
bool CanReachWayland() {
    const auto isFullPath = [](const char* name) {
        const char* value = SDL_getenv(name);
        return value && value[0] == '/';
    };
    // A bare name such as "wayland-0" is not enough, because it is looked up in the runtime
    // folder.
    return SDL_getenv("WAYLAND_SOCKET") || isFullPath("WAYLAND_DISPLAY") || isFullPath("XDG_RUNTIME_DIR");
}

/// Unless a driver has been asked for, SDL tries all of its own in its order; this leaves out one that cannot work.
void ChooseDriversToTry() {
    // `SDL_GetHint` also sees the environment variable, so a driver the user asked for is left
    // alone.
    if (SDL_GetHint(SDL_HINT_VIDEODRIVER) || CanReachWayland()) return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        if (driver == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += driver;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

void StartVideo() {
    ChooseDriversToTry();
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Otherwise one tap would arrive twice, as a finger and as a mouse click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that gives the window its focus also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the video driver");

    // SDL reads these when it creates the window and context, and starting the video driver resets
    // them, so they belong between the two.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

/// Replaces the window, if there is one, and keeps the context.
void MakeWindow(const char* title, Vec2 size, Uint32 flags) {
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                         static_cast<int>(size.y), SDL_WINDOW_OPENGL | flags);
    // Thrown before `state` is touched, so a failure here leaves the old window in place.
    if (!window) Fail("open a window");
    if (state.window) SDL_DestroyWindow(state.window);
    state.window = window;

    if (!state.context) state.context = SDL_GL_CreateContext(window);
    // A kept context is still tied to the old window; this binds it to the new one, and its
    // textures and buffers live on.
    if (!state.context || SDL_GL_MakeCurrent(window, state.context) != 0) Fail("start OpenGL ES 3.0");
}

// Only shrinks, and keeps the shape. A usable height of 1040 gives 1040 * 0.92 / 1559 = 0.614, so
// a window of about 441 by 956. If the display's bounds are unknown, half the reference size is
// used.
Vec2 SizeThatFitsDisplay() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kReferenceSize / 2.f;
    const float scale = std::min(1.f, static_cast<float>(usable.h) * kShareOfDisplay / kReferenceSize.y);
    return kReferenceSize * scale;
}

/// SDL falls back to a driver that shows nothing when it finds no display.
bool FellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was chosen on purpose and does not count as a fallback.
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

void PublishSize() {
    if (!Engine::Exists()) return;
    const PixelRect viewport = Viewport();
    // An empty viewport is not passed on, so the engine keeps its last real size.
    if (viewport.width > 0 && viewport.height > 0) Engine::Current().screenSize = Vec2(viewport.width, viewport.height);
}

// The window's size is in points and the framebuffer's in pixels, which differ on dense displays.
// The lower limit of 1 keeps `FromPoint` from dividing by zero.
WindowToScreen PointerMapping() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    const PixelRect viewport = Viewport();
    return {.windowSize = Vec2(std::max(width, 1), std::max(height, 1)),
            .framebufferSize = FramebufferSize(),
            .screenOrigin = Vec2(viewport.x, viewport.y)};
}

// SDL reports only the change, so the state has to last from one `Poll` to the next.
void FollowWindowEvent(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED) state.minimised = true;
    if (event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED) state.minimised = false;
}

}  // namespace

void Open(const char* title, std::optional<Vec2> size) {
    StartVideo();
    // Which driver SDL settled on is known only after the start.
    if (FellBackToNoDisplay()) throw Error("cannot open a window: there is no display");
    MakeWindow(title, size.value_or(SizeThatFitsDisplay()), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state.window, kSmallestWidth, kSmallestHeight);
    // Acts on the current context, so it must follow `MakeWindow`.
    SDL_GL_SetSwapInterval(1);
    // Set before `PublishSize`, because `Viewport` adds the bars only when on screen.
    state.onScreen = true;
    PublishSize();
}

bool IsOnScreen() { return state.onScreen; }

void EnsureContext() {
    if (state.onScreen) return;
    const Vec2 size = Engine::Exists() ? ScreenSize() : kReferenceSize;
    // Asking again at the same size costs nothing; another size gets a new hidden window with the
    // same context.
    if (state.context && FramebufferSize() == size) return;
    if (!state.window) {
        // The override priority beats even a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        StartVideo();
    }
    MakeWindow("", size, SDL_WINDOW_HIDDEN);
}

bool HasContext() { return state.context != nullptr; }

Vec2 FramebufferSize() {
    if (!state.window) return ScreenSize();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    return Vec2(width, height);
}

PixelRect Viewport() {
    const Vec2 size = FramebufferSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    return state.onScreen ? Letterbox(width, height) : PixelRect{0, 0, width, height};
}

PixelRect Letterbox(int width, int height) {
    const int used = std::min(width, static_cast<int>(std::lround(static_cast<float>(height) * kWidestAspect)));
    return {(width - used) / 2, 0, used, height};
}

Requests Poll() {
    Requests requests;
    if (!state.onScreen) return requests;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) requests.close = true;
        if (event.type == SDL_WINDOWEVENT) FollowWindowEvent(event.window);
        // The mapping is taken anew for each event, since polling can change the window's size.
        PostSdlInput(event, PointerMapping());
    }
    PublishSize();
    requests.minimised = state.minimised;
    return requests;
}

void Present() {
    if (state.onScreen) SDL_GL_SwapWindow(state.window);
}

// The context goes before its window, and video stops last. Clearing `state` lets `Open` or
// `EnsureContext` start afresh.
void Close() {
    if (!state.window) return;
    if (state.context) SDL_GL_DeleteContext(state.context);
    SDL_DestroyWindow(state.window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    state = {};
}

}  // namespace engine::Window
