/*
 * Renders a model or template into the bitmap of a sprite. `Photograph` first lets `Extent`
 * measure the subject as the viewer sees it, then fits a camera to that box, draws the subject and
 * adds an outline if there is no atmosphere. Both passes fill their draw list through `Submit`, so
 * what is measured is also what is drawn.
 */
#include "engine/render/models/model_picture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/assets/assets.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pass.h"
#include "engine/render/render_system.h"

namespace engine {
namespace {

constexpr float kIconSize = 160;
constexpr float kMargin = 3;  ///< Pixels, beyond the outline.
constexpr float kWorldReach = 1e5f;
constexpr int kSamples = 4;
constexpr float kByte = 255;

/// The picture over a border that follows its silhouette.
Bitmap Outlined(const Bitmap& picture, float width, Color color) {
    const int reach = CeilToInt(width);
    const auto opacity = [&](int x, int y) {
        const bool inside = x >= 0 && y >= 0 && x < picture.width && y < picture.height;
        return inside ? static_cast<float>(picture.bytes[picture.Offset(x, y) + 3]) / kByte : 0;
    };
    const auto borderAt = [&](int x, int y) {
        float most = 0;
        for (int dy = -reach; dy <= reach && most < 1; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                const float there = opacity(x + dx, y + dy);
                // The strongest neighbour wins, weighted by distance with a soft edge one pixel
                // wide: at a width of 4, a pixel 3 away counts fully and one 4 away by half.
                // Neighbours that could not beat `most` skip the square root.
                if (there > most) most = std::max(most, there * Clamp01(width + 0.5f - Length(Vec2(dx, dy))));
            }
        }
        return most;
    };
    // Changes go to a copy, because `opacity` goes on reading the picture; writing into it would
    // let the border grow out of itself.
    Bitmap result = picture;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const float own = opacity(x, y);
            // The border fills what the pixel leaves open. With an opacity of 0.25 beside a solid
            // area and an opaque border colour, it gets 0.75; the colours mix in those shares and
            // the opacity becomes 1.
            const float under = own < 1 ? borderAt(x, y) * color.a * (1 - own) : 0;
            if (under <= 0) continue;
            const std::span<uint8_t> pixel = result.Pixel(x, y);
            for (int i = 0; i < 3; ++i) {
                pixel[i] = static_cast<uint8_t>((pixel[i] * own + ToVec4(color)[i] * kByte * under) / (own + under));
            }
            pixel[3] = static_cast<uint8_t>(Clamp01(own + under) * kByte);
        }
    }
    return result;
}

}  // namespace

REGISTER_ASSET(ModelPicture);

ModelPicture::ModelPicture() : Sprite(Vec2(kIconSize), [this] { return Photograph(); }) { mipmapped = true; }

void ModelPicture::Describe(Fields& fields) {
    fields("of", of);
    fields("variant", variant);
    fields("palette", palette);
    fields("size", size);
    fields("view", view);
    fields("zoom", zoom);
    fields("focus", focus);
    fields("fieldOfView", fieldOfView);
    fields("outline", outline);
    fields("outlineColor", outlineColor);
    fields("atmosphere", atmosphere);
}

void ModelPicture::OnLoaded() {
    // Checked on loading, since the picture itself is not made until later and the mistake would
    // show only then.
    if (!Assets::Exists(of)) throw Error(Format("the picture '{0}' is of '{1}', which does not exist", Address(), of));
}

Bitmap ModelPicture::Photograph() const {
    const Quat rotation = Euler(view);
    const Bounds extent = Extent(rotation);
    // World units per pixel on either axis, after outline and margin are taken off both sides: 160
    // pixels with an outline of 4 leave 160 - 2 * 7 = 146.
    const Vec2 fit = Vec2(extent.Size()) / (size - 2 * (outline + kMargin));
    // The larger ratio makes both axes fit. A subject 1.46 high needs 0.01 per pixel, so half the
    // view is 0.8 at a zoom of 1. The tiny minimum keeps the view from shrinking to nothing for a
    // subject without width or height.
    const Vec2 half = size * std::max({fit.x, fit.y, 1e-6f}) / (2 * zoom);
    const float depth = extent.Size().z + 2;

    const bool flat = fieldOfView <= 0;
    // In perspective the viewer stands where the field of view spans exactly `half.y` up and down
    // at the subject's centre; at 90 degrees that distance equals `half.y`. Without perspective
    // the distance does not affect the size and just has to clear the subject.
    const float distance = flat ? depth : half.y / std::tan(fieldOfView * kDegToRad / 2);
    // Still in the viewer's turned space, like the extent; the rotation takes it to world space
    // when the view is made.
    const Vec3 eye(Vec2(extent.min) + Vec2(extent.Size()) * focus, extent.Center().z - distance);
    const Mat4 projection =
        flat ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, 0.f, distance + depth)
             : glm::perspectiveLH_NO(fieldOfView * kDegToRad, half.x / half.y, distance / 50, distance + depth);

    Pass pass;
    DrawList list(View::Looking(rotation * eye, rotation, projection, size));
    Submit(list);
    list.Finish(pass);
    pass.light = atmosphere ? atmosphere->ToLight() : Light::Studio(rotation);
    pass.clear = atmosphere ? ClearMode::Sky : ClearMode::SolidColor;
    pass.samples = kSamples;
    const Bitmap picture = RenderSystem::Get().Photograph(pass);
    // A sky fills the background and leaves no silhouette for an outline to follow.
    return outline > 0 && !atmosphere ? Outlined(picture, outline, outlineColor) : picture;
}

void ModelPicture::Submit(DrawList& list) const {
    const Shared<Asset> subject = Assets::LoadAny(of);
    if (const Shared<Model> model = subject.As<Model>()) {
        // No scene objects stand behind a bare model for its bones to follow, so it is shown in
        // its rest pose.
        const ModelMeshes meshes = model->AtRest(model->Build(variant, palette));
        if (meshes.solid) list.AddMesh(meshes.solid, Mat4(1), *Material::Plain(shader::kLit));
        // Without a ground behind them, shadows and halos would only smudge the outline.
        if (meshes.soft && atmosphere) list.AddMesh(meshes.soft, Mat4(1), ModelMeshes::SoftMaterial());
        return;
    }
    for (const Ref<MeshRenderer>& renderer :
         Assets::Cast<Template>(subject)->Root()->GetComponentsInChildren<MeshRenderer>()) {
        if (renderer->IsEnabled()) list.Add(*renderer);
    }
}

Bounds ModelPicture::Extent(Quat rotation) const {
    // A box this wide keeps the subject in view wherever it lies, before its size is known.
    const Mat4 everything =
        glm::orthoLH_NO(-kWorldReach, kWorldReach, -kWorldReach, kWorldReach, -kWorldReach, kWorldReach);
    Pass pass;
    DrawList list(View::Looking(Vec3(0), rotation, everything, size));
    Submit(list);
    list.Finish(pass);

    std::optional<Bounds> extent;
    for (const Batch& batch : pass.batches) {
        // Once something has been measured, the first blended batch ends the search, so that halos
        // and shadows after the solid parts do not make the subject smaller in its picture.
        if (batch.state.program.blended && extent) break;
        // A batch without a mesh of its own has its triangles in the buffers of the pass.
        const auto& vertices = batch.mesh ? batch.mesh->Vertices() : pass.vertices;
        const auto& indices = batch.mesh ? batch.mesh->Indices() : pass.indices;
        for (const std::uint32_t index : std::span(indices).subspan(batch.firstIndex, batch.indexCount)) {
            // Undoing the rotation takes a world position into the space of the viewer, who stands
            // at the origin.
            const Vec3 point = Inverse(rotation) * Vec3(batch.model * Vec4(vertices[index].position, 1));
            if (!extent) extent = Bounds{point, point};
            extent->Include(point);
        }
    }
    if (!extent) throw Error(Format("'{0}' has nothing to draw", of));
    return *extent;
}

}  // namespace engine
