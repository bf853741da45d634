/*
 * Records each frame as a list of passes and hands them to the device. `RecordFrame` gathers one
 * pass per screen camera, then the overlay, then the cameras that draw to textures, which it puts
 * in front. `RecordCamera` and `RecordOverlay` fill a `DrawList` through `Collect` and add
 * clearing, light and quality to the resulting pass. `Draw` executes the passes, while `Measure`
 * only counts what they hold. The device is created on first use by `Device`, which has to run
 * before `device` is used directly.
 */
#include "engine/render/render_system.h"

#include "engine/core/log.h"
#include "engine/platform/window.h"
#include "engine/render/draw_list.h"
#include "engine/render/gl/device.h"
#include "engine/render/pass.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

constexpr int kHighQualitySamples = 4;
constexpr float kLowQualityResolution = 0.75f;

/// The most pixels in which the passes show a texture; zero if they do not.
Vec2 ShownSize(const std::vector<Pass>& passes, const Shared<RenderTexture>& texture) {
    Vec2 size(0);
    for (const Pass& pass : passes) {
        for (const Pass::ShownTexture& shown : pass.shownTextures) {
            if (shown.texture == texture) size = glm::max(size, shown.pixels);
        }
    }
    // The texture's own size is the limit, however large it is shown.
    return glm::min(glm::round(size), texture->Size());
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

int RenderSystem::Order() const { return kOrder; }

void RenderSystem::Draw() {
    const std::vector<Pass> passes = RecordFrame();
    // The overlay pass has no target, so there is always one to find.
    const auto firstOnScreen = std::ranges::find_if(passes, [](const Pass& pass) { return !pass.target; });
    Device().BeginFrame(ScreenSize(), !firstOnScreen->ClearsColor());
    for (const Pass& pass : passes) {
        if (pass.target) {
            // `Device` has been called above, so the pointer is set.
            device->DrawToTexture(pass, *pass.target);
        } else if (pass.clear != ClearMode::Nothing || !pass.batches.empty() || !pass.effects.empty()) {
            device->DrawToScreen(pass);
        }
    }
    if (Window::IsOnScreen()) device->Present(Window::FramebufferSize());
}

std::vector<Pass> RenderSystem::RecordFrame() {
    // Every drawable is prepared before the first view asks for its bounds.
    for (const Ref<Drawable>& drawable : drawables) Guard("drawing", [&] { drawable->PrepareToDraw(); });

    const std::vector<Ref<Camera>> ordered = Cameras();
    std::vector<Pass> passes;
    for (const Ref<Camera>& camera : ordered) {
        if (!camera->targetTexture) passes.push_back(RecordCamera(*camera, ScreenSize()));
    }
    passes.push_back(RecordOverlay());

    // Only now is it known which textures are shown, and how large; they are drawn before what shows them.
    for (auto camera = ordered.rbegin(); camera != ordered.rend(); ++camera) {
        if (!(*camera)->targetTexture) continue;
        const Vec2 size = ShownSize(passes, (*camera)->targetTexture);
        // A texture that is shown nowhere, or at less than a pixel, costs no pass.
        if (size.x >= 1 && size.y >= 1) passes.insert(passes.begin(), RecordCamera(**camera, size));
    }
    return passes;
}

Bitmap RenderSystem::Screenshot() {
    Engine::Current().Redraw();
    return Device().ReadScreen();
}

Bitmap RenderSystem::Photograph(const Pass& pass) { return Device().DrawToBitmap(pass); }

void RenderSystem::Finish() { Device().Finish(); }

DrawFigures RenderSystem::Measure() {
    DrawFigures figures;
    for (const Pass& pass : RecordFrame()) {
        // The sky and each effect count as one call with one triangle: two effects and a sky add 3
        // to both figures.
        const int fullScreen = static_cast<int>(pass.effects.size()) + pass.ShowsSky();
        figures.drawCalls += static_cast<int>(pass.batches.size()) + fullScreen;
        figures.triangles += fullScreen;
        for (const Batch& batch : pass.batches) figures.triangles += static_cast<int>(batch.indexCount / 3);
    }
    return figures;
}

std::vector<Ref<Camera>> RenderSystem::Cameras() const {
    std::vector<Ref<Camera>> ordered = cameras;
    // A stable sort leaves cameras of equal depth in the order in which `cameras` holds them.
    std::ranges::stable_sort(ordered, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return ordered;
}

Pass RenderSystem::RecordCamera(const Camera& camera, Vec2 pixelSize) {
    Pass pass;
    DrawList list(camera.MakeView(pixelSize));
    Collect(list);
    list.Finish(pass);

    pass.target = camera.targetTexture;
    pass.clear = camera.clearMode;
    pass.background = ToVec4(camera.backgroundColor);
    for (const Shared<Material>& effect : camera.screenEffects) {
        if (effect && effect->ShaderName() == shader::kGrayScreen) pass.effects.push_back(effect->Resolved().state);
    }

    Shared<Atmosphere> atmosphere = camera.atmosphere;
    // The scene's lighting applies to screen cameras only, and the last one in the list wins. A
    // texture camera without an atmosphere gets studio light that turns with it.
    if (!atmosphere && !pass.target && !lightings.empty()) atmosphere = lightings.back()->atmosphere;
    pass.light = atmosphere    ? atmosphere->ToLight()
                 : pass.target ? Light::Studio(camera.Object()->Rotation())
                               : Atmosphere().ToLight();

    // Widgets have soft edges of their own and must stay sharp, so quality is a matter for the cameras that draw
    // models.
    const auto isSolid = [](const Batch& batch) { return batch.state.depthWrite; };
    // A pass counts as drawing models if it clears the colour and has a batch that writes depth.
    // Lower resolution is further limited to perspective cameras on the screen, where 1920 by 1080
    // becomes 1440 by 810.
    if (pass.ClearsColor() && std::ranges::any_of(pass.batches, isSolid)) {
        if (qualityLevel >= kHighQuality) pass.samples = kHighQualitySamples;
        if (qualityLevel <= kLowQuality && !pass.target && !camera.orthographic)
            pass.resolution = kLowQualityResolution;
    }
    return pass;
}

Pass RenderSystem::RecordOverlay() {
    Pass pass;
    DrawList list(View::Overlay(ScreenSize()));
    Collect(list);
    Guard("drawing the overlay", [&] { onOverlay(list); });
    list.Finish(pass);
    pass.light = Light::Studio(Quat(1, 0, 0, 0));
    // Clearing the depth keeps what the cameras drew from hiding models in the overlay. Without
    // such batches nothing is cleared, and `Draw` skips the pass if it is empty.
    if (std::ranges::any_of(pass.batches, [](const Batch& batch) { return batch.state.depthTest; })) {
        pass.clear = ClearMode::Depth;
    }
    return pass;
}

void RenderSystem::Collect(DrawList& list) {
    const View& view = list.GetView();
    for (const Ref<Drawable>& drawable : drawables) {
        Guard("drawing", [&] {
            if (!drawable->DrawsIn(view)) return;
            const std::optional<Bounds> bounds = drawable->WorldBounds();
            // A drawable without bounds cannot be culled, so it is added to each view that it
            // draws in.
            if (!bounds || view.Sees(*bounds)) list.Add(*drawable);
        });
    }
}

gl::Device& RenderSystem::Device() {
    // The context must exist before the device is constructed, and it is ensured on later calls
    // too.
    Window::EnsureContext();
    if (!device) device = std::make_unique<gl::Device>();
    return *device;
}

}  // namespace engine
