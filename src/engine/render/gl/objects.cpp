/*
 * Wraps programs, textures, vertex data and framebuffers in objects that create their GL names on
 * construction and delete them on destruction. Pixels change form on the way in and out: uploads
 * flip the rows and multiply colours by alpha, and reading a target undoes both. Uploading and
 * resizing leave their objects bound, so callers have to bind what they need afterwards. Shaders
 * that do not build and targets that GL cannot complete are reported by throwing.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/error.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/pass.h"

namespace engine::gl {
namespace {

constexpr int kOpaque = 255;
// Longer logs are cut off at this many characters, the closing zero included.
constexpr int kLogLength = 2048;
/// Smaller mipmaps would bleed across the slices of a nine-slice picture.
constexpr int kSmallestMipmap = 3;

// The values are the attribute locations that the vertex shaders declare, so both have to change
// together.
enum Attribute : GLuint { kPosition, kUv, kColor, kNormalAndGlow, kReach };

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    GLint compiled = 0;
    std::array<char, kLogLength> log{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, kLogLength, nullptr, log.data());
    // An attached shader is only marked here and goes away with the program, so nobody has to keep
    // its name.
    glDeleteShader(shader);
    if (!compiled) throw Error(std::string("a shader does not compile: ") + log.data());
}

/// OpenGL keeps the bottom row first.
Bitmap Flipped(const Bitmap& bitmap) {
    Bitmap flipped(bitmap.width, bitmap.height, bitmap.channels);
    for (int y = 0; y < bitmap.height; ++y) {
        // Offset(0, 1) is the length of one row in bytes. In a picture four rows high, row 0 lands
        // in row 3.
        std::copy_n(&bitmap.bytes[bitmap.Offset(0, y)], bitmap.Offset(0, 1),
                    &flipped.bytes[flipped.Offset(0, bitmap.height - 1 - y)]);
    }
    return flipped;
}

template <class Convert>
void ConvertColors(Bitmap& bitmap, Convert convert) {
    for (size_t pixel = 0; pixel < bitmap.bytes.size(); pixel += Bitmap::kRgba) {
        const int alpha = bitmap.bytes[pixel + 3];
        // Both conversions leave the colours of an opaque pixel unchanged, so skipping it only
        // saves time.
        if (alpha == kOpaque) continue;
        for (size_t i = pixel; i < pixel + 3; ++i)
            bitmap.bytes[i] = static_cast<uint8_t>(convert(bitmap.bytes[i], alpha));
    }
}

void SetSampling(GLint wrap, GLint minify) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Level 3 is an eighth of the full size, so a picture 256 wide is sampled no smaller than 32.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipmap);
}

// Applies to the vertex array and the array buffer that are bound at the time, so UploadShared has
// to bind them first. The offset counts bytes from the start of a vertex.
void SetAttribute(Attribute attribute, int floats, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

ProgramObject::ProgramObject(const Program& program) : name(glCreateProgram()) {
    AttachShader(name, GL_VERTEX_SHADER, VertexSource(program));
    AttachShader(name, GL_FRAGMENT_SHADER, FragmentSource(program));
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, kLogLength> log{};
        glGetProgramInfoLog(name, kLogLength, nullptr, log.data());
        throw Error(std::string("a shader does not link: ") + log.data());
    }
    const GLuint view = glGetUniformBlockIndex(name, "View");
    // Programs share one binding point, so the buffer that DrawScene puts there serves all that
    // have the block.
    if (view != GL_INVALID_INDEX) glUniformBlockBinding(name, view, kViewBinding);
    // A uniform that the program does not use gets -1, and GL ignores values sent to -1. The
    // device can therefore set every uniform without asking which program is active.
    params = glGetUniformLocation(name, "uParams");
    model = glGetUniformLocation(name, "uModel");
    normalModel = glGetUniformLocation(name, "uNormalModel");
    tint = glGetUniformLocation(name, "uTint");
    uvTransform = glGetUniformLocation(name, "uUvTransform");
}

ProgramObject::~ProgramObject() { glDeleteProgram(name); }

TextureObject::TextureObject() { glGenTextures(1, &name); }
TextureObject::~TextureObject() { glDeleteTextures(1, &name); }

void TextureObject::Upload(const Bitmap& bitmap, bool repeats, bool mipmapped) {
    Bitmap pixels = Flipped(bitmap);
    const bool coverage = bitmap.channels == Bitmap::kCoverage;
    glBindTexture(GL_TEXTURE_2D, name);
    if (coverage) {
        // One channel is stored, and the shader reads it as all four: coverage 0.5 arrives as half
        // transparent white, already multiplied by its alpha.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
    } else {
        // Adding half the divisor rounds to the nearest value: 200 at alpha 128 becomes 25727 /
        // 255, which is 100. Multiplying before filtering keeps the colour of transparent pixels
        // from bleeding into their neighbours.
        ConvertColors(pixels, [](int value, int alpha) { return (value * alpha + kOpaque / 2) / kOpaque; });
    }
    // Rows are packed tightly. At the default alignment of 4, GL would take a coverage row of 5
    // bytes to be 8 long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, coverage ? GL_R8 : GL_RGBA8, bitmap.width, bitmap.height, 0,
                 coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    SetSampling(repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureObject::Allocate(glm::ivec2 size) {
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // The default minify filter expects mipmaps; without this call the texture would be incomplete
    // and sample as black.
    SetSampling(GL_CLAMP_TO_EDGE, GL_LINEAR);
}

GeometryObject::GeometryObject() {
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

GeometryObject::~GeometryObject() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

template <class V>
void GeometryObject::UploadShared(std::span<const V> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // Comes first because the vertex array records the index buffer and the attributes set below.
    // Drawing then has to bind nothing but the array.
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    SetAttribute(kPosition, 3, sizeof(V), offsetof(V, position));
    SetAttribute(kUv, 2, sizeof(V), offsetof(V, uv));
    SetAttribute(kColor, 4, sizeof(V), offsetof(V, color));
}

void GeometryObject::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // The normal and the glow are read as a single attribute of four floats, so they have to lie
    // next to each other.
    static_assert(offsetof(Vertex, glow) == offsetof(Vertex, normal) + sizeof(Vec3));
    UploadShared(vertices, indices, usage);
    SetAttribute(kNormalAndGlow, 4, sizeof(Vertex), offsetof(Vertex, normal));
}

void GeometryObject::Upload(std::span<const OutlineVertex> vertices, std::span<const uint32_t> indices, GLenum usage) {
    UploadShared(vertices, indices, usage);
    // The glyph's box travels in the slot that other vertices use for normal and glow; the outline
    // shader reads it from there.
    SetAttribute(kNormalAndGlow, 4, sizeof(OutlineVertex), offsetof(OutlineVertex, box));
    SetAttribute(kReach, 2, sizeof(OutlineVertex), offsetof(OutlineVertex, reach));
}

Target::Target() {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &sampleBuffer);
    glGenRenderbuffers(1, &depthBuffer);
}

Target::~Target() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &sampleBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
}

void Target::Resize(glm::ivec2 newSize, int newSamples) {
    // Resize is called for every pass, so this spares new storage when nothing changes and keeps
    // the contents.
    if (newSize == size && newSamples == samples) return;
    size = newSize;
    samples = newSamples;
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // With 0 samples this allocates ordinary storage, so one call serves both kinds of target.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // Attachments go to the bound framebuffer, so it has to be bound before `attach` runs.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(depthBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    // OpenGL ES 3.0 has no multisampled textures, so such a target draws into a renderbuffer and
    // has to be copied before a shader can read it.
    if (samples > 0) {
        attach(sampleBuffer, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    } else {
        color.Allocate(size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.name, 0);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw Error("the graphics device cannot draw a picture of this size");
    }
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(const Target& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    // Copies colour only. Equal sizes are copied pixel by pixel, which resolving samples requires;
    // other sizes are stretched smoothly.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, other.size.x, other.size.y, GL_COLOR_BUFFER_BIT,
                      size == other.size ? GL_NEAREST : GL_LINEAR);
}

Bitmap Target::Read() const {
    Bitmap bitmap(size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // Divides the alpha back out: 100 at alpha 128 becomes 199. Added glow can leave a colour
    // above its alpha, such as 200 at 100, hence the limit; alpha 0 gives black instead of a
    // division by zero.
    ConvertColors(bitmap, [](int value, int alpha) { return alpha ? std::min(value * kOpaque / alpha, kOpaque) : 0; });
    return Flipped(bitmap);
}

}  // namespace engine::gl
