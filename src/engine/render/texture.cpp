/*
 * Turns SVG text into sprites and paints textures on request. The loader registered for ".svg"
 * passes the text to `Sprite::FromSvg`, which reads only attributes of the root element and stores
 * the text in a painter. Rasterising waits until `Paint` runs that painter, so loading a picture
 * costs little more than a text search.
 */
#include "engine/render/texture.h"

#include <sstream>

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// The value of an attribute of the root element; empty if it has none.
std::string RootAttribute(std::string_view svg, std::string_view name) {
    const size_t start = svg.find("<svg");
    if (start == svg.npos) throw Error("the picture has no <svg> element");
    const std::string_view element = svg.substr(start, svg.find('>', start) - start);
    const std::string key = std::string(name) + "=";
    for (size_t at = element.find(key); at != element.npos; at = element.find(key, at + 1)) {
        const size_t quote = at + key.size();
        // The key may be the tail of a longer name: "width=" also occurs in "stroke-width=", where
        // a hyphen and not a space precedes it, so the search goes on. Index `at - 1` exists
        // because the element starts with "<svg".
        if (!std::isspace(static_cast<unsigned char>(element[at - 1])) || quote >= element.size()) continue;
        return std::string(element.substr(quote + 1, element.find(element[quote], quote + 1) - quote - 1));
    }
    return {};
}

Shared<Asset> LoadSvg(const std::string& address, std::string bytes) {
    try {
        return Sprite::FromSvg(std::move(bytes));
    } catch (const Error& error) {
        // The parser does not know the address, so it is added here to tell which picture failed.
        throw Error(address + ": " + error.what());
    }
}

}  // namespace

AT_STARTUP(Assets::AddLoader(".svg", LoadSvg));
REGISTER_ASSET(RenderTexture);

Bitmap Texture::Paint() const {
    Bitmap bitmap(1, 1);
    if (painter) Guard("painting " + Address(), [&] { bitmap = painter(); });
    return bitmap;
}

Shared<Sprite> Sprite::FromSvg(std::string svg) {
    const auto length = [&](std::string_view name) {
        const std::optional<float> pixels = TryParseFloat(Replace(RootAttribute(svg, name), "px", ""));
        // "640px" and "640" both give 640. Anything below 1 is refused before rounding.
        if (!pixels || *pixels < 1) throw Error(Format("the picture needs a {0} in pixels", name));
        return RoundToInt(*pixels);
    };
    const int width = length("width"), height = length("height");
    SpriteBorder border;
    // Reads up to four numbers separated by spaces: "12 8 12 8" is left, top, right, bottom. Edges
    // that are not given stay 0.
    std::istringstream(RootAttribute(svg, "data-border")) >> border.left >> border.top >> border.right >> border.bottom;
    // Only the presence of a value counts, so even "false" turns repeating on.
    const bool repeats = !RootAttribute(svg, "data-repeat").empty();

    // The text is moved into the painter, so every attribute must have been read before this.
    const auto sprite = MakeShared<Sprite>(
        Vec2(width, height), [width, height, svg = std::move(svg)] { return RasteriseSvg(svg, width, height); });
    sprite->border = border;
    sprite->repeats = repeats;
    // Stretching a slice would pick a mipmap by its squeezed direction and blur the corners.
    sprite->mipmapped = border == SpriteBorder();
    return sprite;
}

}  // namespace engine
