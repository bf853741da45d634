#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_resource.h"

namespace engine {

/// A picture to draw with; uv (0, 0) is its bottom left. Its pixels are asked for only when it is first drawn.
class Texture : public Asset, public GpuResource {
public:
    using Painter = std::function<Bitmap()>;

    Texture() = default;
    /// The painter runs again after every `MarkChanged`. Its bitmap need not have the nominal size.
    Texture(Vec2 size, Painter painter) : size(size), painter(std::move(painter)) {}

    /// The nominal size in pixels.
    Vec2 Size() const { return size; }
    /// One clear pixel if there is no painter.
    virtual Bitmap Paint() const;

    bool repeats = false;
    bool mipmapped = false;

protected:
    Vec2 size{1};

private:
    Painter painter;
};

/// The widths, in pixels, of the edges that a nine-slice picture does not stretch.
struct SpriteBorder {
    float left = 0, top = 0, right = 0, bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// What the address of a picture loads as. It covers the whole of its texture, which is itself.
class Sprite : public Texture {
public:
    using Texture::Texture;

    /// Reads the size, `data-border` and `data-repeat` from the root element, and leaves the drawing for later.
    static Shared<Sprite> FromSvg(std::string svg);

    SpriteBorder border;
};

/// A texture that a camera draws. It is drawn only in frames that show it, with no more pixels than are shown.
class RenderTexture : public Texture {
public:
    explicit RenderTexture(Vec2 size = Vec2(512)) : Texture(size, nullptr) {}

    void Describe(Fields& fields) override { fields("size", size); }
};

}  // namespace engine
