/*
 * Carries out passes with OpenGL calls, keeping device copies of textures, meshes and render
 * targets that are made on first use. BeginFrame sizes the screen's picture, passes then draw into
 * it or into textures, and Present copies it to the window. Draw takes a pass through its scene,
 * then through its effects, with pictures in between where size, samples or effects call for them.
 * GL state carries over from call to call, so the order of binding and switching matters
 * throughout.
 */
#include "engine/render/gl/device.h"

#include <array>
#include <map>
#include <unordered_map>

#include "engine/render/gl/objects.h"
#include "engine/render/pass.h"

namespace engine::gl {
namespace {

/// The device's copies of one kind of resource.
template <class Object>
class Copies {
public:
    /// Calls `refresh` on the copy when it is new or out of date.
    template <class Refresh>
    Object& Of(const GpuResource& resource, Refresh refresh) {
        Entry& entry = entries[resource.Revision().get()];
        // A fresh entry holds revision 0, so a resource's counter has to differ from 0 for its
        // first copy to be filled.
        if (entry.revision != *resource.Revision()) {
            entry.original = resource.Revision();
            // Noted before refreshing, so that a nested lookup of the same resource gets the copy
            // as it is instead of refreshing it again.
            entry.revision = *resource.Revision();
            refresh(entry.object);
        }
        return entry.object;
    }

    void DropOrphans() {
        // The weak pointer expires with the resource's counter; erasing the entry then runs the
        // copy's destructor, which frees its GL names.
        std::erase_if(entries, [](const auto& entry) { return entry.second.original.expired(); });
    }

private:
    struct Entry {
        Object object;
        std::weak_ptr<uint64_t> original;
        uint64_t revision = 0;
    };
    // References to entries survive insertions. Of relies on this, since a painter that draws a
    // pass of its own can add textures while an entry is being refreshed.
    std::unordered_map<const void*, Entry> entries;
};

/// The shaders' View block.
struct ViewBlock {
    // Order and types must match the View block in the shaders. With nothing but mat4 and vec4,
    // std140 adds no padding, so the struct is uploaded as it is.
    Mat4 viewProjection;
    Vec4 eye, forward;
    Vec4 toSun, sun, skyLight, groundLight;
    Vec4 fogColor, zenith;
    Vec4 fogRange;
    Vec4 screen;
};

ViewBlock BlockOf(const Pass& pass) {
    const View& view = pass.view;
    const Light& light = pass.light;
    // Fog from 50 to 150 gives a factor of 0.01, so a distance of 100 is half fogged. An empty or
    // reversed range gives the factor 0, which means no fog.
    const float fogLength = light.fogEnd - light.fogStart;
    return {view.viewProjection,       Vec4(view.position, 1),
            Vec4(view.forward, 0),     Vec4(light.toSun, 0),
            Vec4(light.sun, 1),        Vec4(light.sky, 1),
            Vec4(light.ground, 1),     Vec4(light.fog, 1),
            Vec4(light.zenith, 1),     Vec4(light.fogStart, fogLength > 0 ? 1 / fogLength : 0, 0, 0),
            Vec4(view.pixelSize, 0, 0)};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void SetClip(const Vec4& clip, glm::ivec2 size) {
    const bool clipped = clip != DrawState().clip;
    Switch(GL_SCISSOR_TEST, clipped);
    if (!clipped) return;
    // The clip runs from -1 to 1: in a picture 800 wide, -0.5 becomes pixel 200.
    const glm::ivec4 box(glm::round((clip * 0.5f + 0.5f) * Vec4(size, size)));
    // GL rejects negative sizes, so an inverted box becomes an empty one.
    glScissor(box.x, box.y, std::max(box.z - box.x, 0), std::max(box.w - box.y, 0));
}

// Only pixels that hold `level` pass. Raise at level 1 makes them 2, a use other than Raise and
// Test makes them 0, and neither touches colour. Test leaves the values alone and at level 0 needs
// no stencil test.
void SetStencil(StencilUse use, int level) {
    const bool drawsColor = use == StencilUse::Test;
    Switch(GL_STENCIL_TEST, level > 0 || !drawsColor);
    glStencilFunc(GL_EQUAL, level, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, drawsColor ? GL_KEEP : use == StencilUse::Raise ? GL_INCR : GL_DECR);
    glColorMask(drawsColor, drawsColor, drawsColor, drawsColor);
}

/// Clears and copies obey these switches too.
void AllowAllWrites() {
    glDisable(GL_SCISSOR_TEST);
    SetStencil(StencilUse::Test, 0);
    glDepthMask(GL_TRUE);
}

void ClearTo(Vec4 color, GLbitfield buffers) {
    // Pictures hold colours multiplied by their alpha, as the blend function set in the
    // constructor expects.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(buffers);
}

}  // namespace

struct Device::State {
    /// Pictures that a pass goes through on its way to a target; kept per use, since resizing them is slow.
    struct Detour {
        Target multisampled;
        std::array<Target, 2> plain;
    };
    struct TextureTarget {
        Target target;
        Detour detour;
    };

    void Draw(const Pass& pass, Target& target, Detour& detour);
    void DrawScene(const Pass& pass, const Target& target);
    void DrawBackground(const Pass& pass);
    void DrawBatch(const Batch& batch, glm::ivec2 size);
    void DrawOverTarget(const DrawState& drawState);
    const ProgramObject& Apply(const DrawState& drawState);
    GLuint NameOf(const Texture& texture);
    TextureTarget& TargetOf(const Texture& texture) {
        return textureTargets.Of(texture, [](TextureTarget&) {});
    }

    std::map<Program, ProgramObject> programs;
    Copies<TextureObject> textures;
    Copies<TextureTarget> textureTargets;
    Copies<GeometryObject> meshes;
    GeometryObject stream, outlineStream, noGeometry;
    Target screen;
    Detour screenDetour;
    GLuint viewBuffer = 0;
};

void Device::State::Draw(const Pass& pass, Target& target, Detour& detour) {
    // A painter may draw a pass of its own, so all of them run before anything is bound.
    for (const Batch& batch : pass.batches) {
        // Later lookups then find these copies up to date and merely return their names.
        if (batch.state.texture) NameOf(*batch.state.texture);
    }
    // A target of 1280 by 720 at resolution 0.5 is drawn at 640 by 360; the lower limit keeps a
    // tiny target from vanishing.
    const glm::ivec2 size = glm::max(glm::ivec2(Vec2(target.size) * pass.resolution), 1);
    const bool direct = size == target.size && pass.effects.empty();
    if (!direct) detour.plain[0].Resize(size);
    const Target* picture = direct ? &target : &detour.plain[0];

    if (pass.samples > 0) {
        detour.multisampled.Resize(size, pass.samples);
        DrawScene(pass, detour.multisampled);
        // Resolving samples needs equal sizes, which holds here because both pictures measure
        // `size`.
        detour.multisampled.CopyTo(*picture);
    } else {
        // A pass that keeps the old colours has to find them in the picture it draws into.
        if (!direct && !pass.ClearsColor()) target.CopyTo(*picture);
        DrawScene(pass, *picture);
    }
    for (size_t i = 0; i < pass.effects.size(); ++i) {
        const bool last = i + 1 == pass.effects.size();
        // The plain pictures take turns, since an effect cannot read the picture it writes. Three
        // effects go from 0 to 1, from 1 to 0, and from 0 to the target.
        Target& next = last ? target : detour.plain.at((i + 1) % 2);
        // Resizing may bind the picture's own texture, so it has to come before the source is
        // bound.
        if (!last) next.Resize(size);
        next.Bind();
        glBindTexture(GL_TEXTURE_2D, picture->color.name);
        DrawOverTarget(pass.effects[i]);
        picture = &next;
    }
    // The last effect has already filled the target at its full size; a detour without effects is
    // stretched here.
    if (picture != &target) picture->CopyTo(target);
}

void Device::State::DrawScene(const Pass& pass, const Target& target) {
    const ViewBlock block = BlockOf(pass);
    // This also binds the buffer to the general uniform target, which the next call fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, ProgramObject::kViewBinding, viewBuffer);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
    stream.Upload(std::span(pass.vertices), pass.indices, GL_STREAM_DRAW);
    outlineStream.Upload(std::span(pass.outlineVertices), pass.outlineIndices, GL_STREAM_DRAW);

    target.Bind();
    DrawBackground(pass);
    for (const Batch& batch : pass.batches) DrawBatch(batch, target.size);
    // Effects set no clip, so a box left by the last batch would cut them off too.
    AllowAllWrites();
}

void Device::State::DrawBackground(const Pass& pass) {
    constexpr GLbitfield kHidden = GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    AllowAllWrites();
    switch (pass.clear) {
        case ClearMode::Nothing: return;
        case ClearMode::Depth: return glClear(kHidden);
        case ClearMode::SolidColor: return ClearTo(pass.background, GL_COLOR_BUFFER_BIT | kHidden);
        // The one case that does not return, because the sky may be drawn over this clear.
        case ClearMode::Sky: ClearTo(Vec4(pass.light.fog, 1), GL_COLOR_BUFFER_BIT | kHidden);
    }
    if (!pass.ShowsSky()) return;
    DrawOverTarget({.program = {.shading = Shading::Sky}, .params = {Vec4(pass.view.RayHeights(), 0, 0)}});
    glDepthMask(GL_TRUE);
}

void Device::State::DrawBatch(const Batch& batch, glm::ivec2 size) {
    const ProgramObject& program = Apply(batch.state);
    SetClip(batch.state.clip, size);
    const glm::mat3 normalModel = NormalMatrix(batch.model);
    glUniformMatrix4fv(program.model, 1, GL_FALSE, &batch.model[0][0]);
    glUniformMatrix3fv(program.normalModel, 1, GL_FALSE, &normalModel[0][0]);
    glUniform4fv(program.tint, 1, &batch.tint[0]);
    // A mirroring matrix reverses the winding of triangles, so the front side has to swap with it.
    glFrontFace(Mirrors(batch.model) ? GL_CCW : GL_CW);

    // Outline vertices have a layout of their own and therefore a separate stream. A batch with a
    // mesh uses neither.
    const GeometryObject* geometry = batch.state.program.shading == Shading::UiOutline ? &outlineStream : &stream;
    if (batch.mesh) {
        geometry = &meshes.Of(*batch.mesh, [&](GeometryObject& copy) {
            copy.Upload(std::span(batch.mesh->Vertices()), batch.mesh->Indices(), GL_STATIC_DRAW);
        });
    }
    glBindVertexArray(geometry->vertexArray);
    // With an index buffer in the vertex array, the last argument is an offset in bytes, not an
    // address.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
}

void Device::State::DrawOverTarget(const DrawState& drawState) {
    Apply(drawState);
    // Has to follow Apply, which sets these from the state. While the depth test is off, depth is
    // not written either.
    for (GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindVertexArray(noGeometry.vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

const ProgramObject& Device::State::Apply(const DrawState& drawState) {
    // Compiles and links a program when its key is first seen, directly inside the map because it
    // cannot be copied.
    const ProgramObject& program = programs.try_emplace(drawState.program, drawState.program).first->second;
    glUseProgram(program.name);
    glUniform4fv(program.params, static_cast<GLsizei>(drawState.params.size()), &drawState.params[0][0]);
    glUniform4fv(program.uvTransform, 1, &drawState.uvTransform[0]);
    // Without a texture the current binding stays; Draw relies on that to hand a picture to an
    // effect.
    if (drawState.texture) glBindTexture(GL_TEXTURE_2D, NameOf(*drawState.texture));
    Switch(GL_BLEND, drawState.program.blended);
    Switch(GL_DEPTH_TEST, drawState.depthTest);
    Switch(GL_CULL_FACE, !drawState.twoSided);
    glDepthMask(drawState.depthWrite);
    SetStencil(drawState.stencilUse, drawState.stencilLevel);
    return program;
}

GLuint Device::State::NameOf(const Texture& texture) {
    if (dynamic_cast<const RenderTexture*>(&texture)) {
        Target& target = TargetOf(texture).target;
        // A render texture that has not been drawn into yet has size 0 and is painted like an
        // ordinary one.
        if (target.size.x > 0) return target.color.name;
    }
    return textures
        .Of(texture, [&](TextureObject& copy) { copy.Upload(texture.Paint(), texture.repeats, texture.mipmapped); })
        .name;
}

Device::Device() : state(std::make_unique<State>()) {
    glGenBuffers(1, &state->viewBuffer);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so a later batch can draw over a surface with the same positions.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

// The view buffer has no owner class; the members of the state free their own names after this.
Device::~Device() { glDeleteBuffers(1, &state->viewBuffer); }

void Device::BeginFrame(glm::ivec2 screenSize, bool clear) {
    state->textures.DropOrphans();
    state->textureTargets.DropOrphans();
    state->meshes.DropOrphans();
    state->screen.Resize(screenSize);
    // Without clearing, the previous picture stays as long as the size is unchanged.
    if (!clear) return;
    state->screen.Bind();
    AllowAllWrites();
    ClearTo({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::DrawToScreen(const Pass& pass) { state->Draw(pass, state->screen, state->screenDetour); }

void Device::DrawToTexture(const Pass& pass, RenderTexture& texture) {
    State::TextureTarget& copy = state->TargetOf(texture);
    copy.target.Resize(pass.view.pixelSize);
    state->Draw(pass, copy.target, copy.detour);
}

Bitmap Device::DrawToBitmap(const Pass& pass) {
    // A target and detour of its own leave the pictures of an enclosing pass untouched.
    State::TextureTarget picture;
    picture.target.Resize(pass.view.pixelSize);
    state->Draw(pass, picture.target, picture.detour);
    return picture.target.Read();
}

Bitmap Device::ReadScreen() {
    Bitmap bitmap = state->screen.Read();
    for (size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::kRgba) bitmap.bytes[alpha] = 0xFF;
    return bitmap;
}

void Device::Present(glm::ivec2 windowSize) {
    const glm::ivec2 size = state->screen.size;
    // A picture 1600 wide in a window 1920 wide starts at 160.
    const glm::ivec2 corner = (windowSize - size) / 2;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (size != windowSize) ClearTo({0, 0, 0, 1}, GL_COLOR_BUFFER_BIT);
    // Only reading moves to the picture; drawing still goes to the window.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, state->screen.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Device::Finish() { glFinish(); }

}  // namespace engine::gl
