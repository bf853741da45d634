#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/scene/engine.h"

namespace engine {

/// The one typeface of the interface.
namespace Font {

/// Throws if the font is not installed.
const std::string& FilePath();
/// Which face of that collection holds the simplified Chinese forms.
inline constexpr int kFaceIndex = 2;

/// How far a character moves the cursor, as a share of the font size.
float Advance(char32_t character);

}  // namespace Font

/// Draws glyphs as they are asked for onto a page. A full page is left to the texts that use it, and a new one begun.
class GlyphAtlas : public System {
public:
    /// Where a character's picture lies in the atlas, and where it is drawn.
    struct Glyph {
        Rect rect;  ///< In pixels from the cursor; empty for a blank.
        Rect uv;
    };

    GlyphAtlas() { StartPage(); }

    /// `outline` grows the shape by that many pixels.
    Glyph Find(char32_t character, int pixelSize, float outline = 0);
    const Shared<Texture>& Page() const { return page; }

private:
    void StartPage();
    Rect Store(const Bitmap& picture);

    Shared<Texture> page;
    std::shared_ptr<Bitmap> pixels;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
    int cursorX = 0;
    int shelfY = 0;
    int shelfHeight = 0;
};

}  // namespace engine
