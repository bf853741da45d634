#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/bitmap.h"

namespace engine {
class RenderTexture;
struct Pass;
}  // namespace engine

namespace engine::gl {

/// Runs passes on OpenGL ES 3.0. A context must be current for as long as it lives.
class Device {
public:
    Device();
    ~Device();

    /// Sizes the screen's picture and frees the copies of textures and meshes that are gone.
    void BeginFrame(glm::ivec2 screenSize, bool clear);
    void DrawToScreen(const Pass& pass);
    void DrawToTexture(const Pass& pass, RenderTexture& texture);
    /// May be called by a texture's painter while a frame is being drawn.
    Bitmap DrawToBitmap(const Pass& pass);

    Bitmap ReadScreen();
    /// Copies the screen's picture into the window, centred between black bars.
    void Present(glm::ivec2 windowSize);
    /// Waits until everything sent has been drawn.
    void Finish();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace engine::gl
