#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/maths.h"
#include "engine/render/bitmap.h"

namespace engine {
struct OutlineVertex;
struct Program;
struct Vertex;
}  // namespace engine

/// Owners of OpenGL names: each frees its own.
namespace engine::gl {

/// Base of a GL object that has one owner: it cannot be copied.
class Unique {
public:
    Unique() = default;
    Unique(const Unique&) = delete;
    Unique& operator=(const Unique&) = delete;
};

/// A linked shader program.
class ProgramObject : Unique {
public:
    static constexpr GLuint kViewBinding = 0;

    /// Throws with the compiler's log if the program does not build.
    explicit ProgramObject(const Program& program);
    ~ProgramObject();

    GLuint name = 0;
    GLint params = -1, model = -1, normalModel = -1, tint = -1, uvTransform = -1;
};

/// A GL texture name, freed with its owner.
class TextureObject : Unique {
public:
    TextureObject();
    ~TextureObject();

    void Upload(const Bitmap& bitmap, bool repeats, bool mipmapped);
    void Allocate(glm::ivec2 size);

    GLuint name = 0;
};

/// Vertices and indices on the device.
class GeometryObject : Unique {
public:
    GeometryObject();
    ~GeometryObject();

    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices, GLenum usage);
    void Upload(std::span<const OutlineVertex> vertices, std::span<const uint32_t> indices, GLenum usage);

    GLuint vertexArray = 0;

private:
    template <class V>
    void UploadShared(std::span<const V> vertices, std::span<const uint32_t> indices, GLenum usage);

    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
};

/// A picture to draw into, with depth and stencil. Unless it is multisampled, it can be read as a texture.
class Target : Unique {
public:
    Target();
    ~Target();

    /// Keeps the contents only if nothing changes.
    void Resize(glm::ivec2 newSize, int newSamples = 0);
    void Bind() const;
    /// Resolves, or stretches, this picture into another.
    void CopyTo(const Target& other) const;
    /// Straight alpha, top row first.
    Bitmap Read() const;

    GLuint framebuffer = 0;
    TextureObject color;
    glm::ivec2 size{0};

private:
    GLuint sampleBuffer = 0;
    GLuint depthBuffer = 0;
    int samples = 0;
};

}  // namespace engine::gl
