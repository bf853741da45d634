#pragma once

#include <memory>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/engine.h"

namespace engine {

class Camera;
class Drawable;
class DrawList;
class SceneLighting;
struct Pass;
namespace gl {
class Device;
}

/// What the last frame drew.
struct DrawFigures {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the frame: the cameras whose textures are shown, the screen's cameras, then the overlay.
class RenderSystem : public System {
public:
    static constexpr int kLowQuality = 5;     ///< The world at three quarters of the screen's resolution.
    static constexpr int kMediumQuality = 6;  ///< At full resolution.
    static constexpr int kHighQuality = 7;    ///< With 4x multisampling.
    /// After every system that prepares something to draw.
    static constexpr int kOrder = 1000;

    RenderSystem();
    ~RenderSystem() override;
    static RenderSystem& Get() { return Engine::Get<RenderSystem>(); }

    int Order() const override;
    void Draw() override;

    /// Sorts and batches the frame without touching the graphics device. The passes are in drawing order.
    std::vector<Pass> RecordFrame();
    /// Draws the present state and reads it back.
    Bitmap Screenshot();
    /// Draws one pass into a picture of its own.
    Bitmap Photograph(const Pass& pass);
    /// Waits until the device has drawn everything.
    void Finish();
    /// What drawing the present state would take.
    DrawFigures Measure();
    /// Whether this engine has used the graphics device, and with it the window's context.
    bool HasUsedDevice() const { return device != nullptr; }
    /// The enabled ones, in drawing order.
    std::vector<Ref<Camera>> Cameras() const;

    int qualityLevel = kHighQuality;
    /// Raised after the overlay's drawables, to draw on top of everything.
    Event<DrawList&> onOverlay;

private:
    friend class Camera;
    friend class Drawable;
    friend class SceneLighting;

    Pass RecordCamera(const Camera& camera, Vec2 pixelSize);
    Pass RecordOverlay();
    void Collect(DrawList& list);
    gl::Device& Device();

    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Drawable>> drawables;
    std::vector<Ref<SceneLighting>> lightings;
    std::unique_ptr<gl::Device> device;
};

}  // namespace engine
