/*
 * Rasterises characters with FreeType and packs the pictures into a texture page. GlyphAtlas::Find
 * answers from its map, or has Face draw the glyph and Store copy it to the page. Storing can
 * begin a new page, so uv rectangles from earlier calls belong to the page that was current then.
 * The font is opened at the first request that needs it, and that request throws if it cannot be
 * read.
 */
#include "engine/widgets/font.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <filesystem>
#include <unordered_map>

namespace engine {
namespace {

constexpr const char* kFontFiles[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Bold.ttc",
    "/usr/share/fonts/google-noto-sans-cjk-fonts/NotoSansCJK-Bold.ttc",
};

constexpr int kPageSize = 1024;
constexpr int kMargin = 1;      ///< Clear pixels around each glyph, for filtering.
constexpr int kSubpixels = 64;  ///< FreeType's unit of length.
constexpr int kOutlineSteps = 4;

struct GlyphPicture {
    Bitmap coverage;
    Vec2 topLeft;
};

/// FreeType with the font open, for the life of the process.
class Face {
public:
    static Face& Get() {
        static Face face;
        return face;
    }

    Face(const Face&) = delete;
    ~Face() {
        // The stroker goes while its library still exists. Closing the library frees the face as
        // well.
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(library);
    }

    float Advance(char32_t character) {
        // Measured in unscaled font units and divided by the em, so one entry serves all sizes:
        // 500 units of a 1000-unit em give 0.5. A failed lookup is kept as 0.
        const auto [entry, isNew] = advances.try_emplace(character);
        if (isNew) {
            FT_Fixed units = 0;
            FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
            entry->second = static_cast<float>(units) / face->units_per_EM;
        }
        return entry->second;
    }

    GlyphPicture Draw(char32_t character, int pixelSize, float outline) {
        FT_Glyph glyph = nullptr;
        if (FT_Set_Pixel_Sizes(face, 0, pixelSize) || FT_Load_Char(face, character, FT_LOAD_TARGET_LIGHT) ||
            FT_Get_Glyph(face->glyph, &glyph)) {
            return {};
        }
        if (outline > 0) {
            // The radius is in 64ths of a pixel: an outline of 1.5 becomes 96.
            FT_Stroker_Set(stroker, RoundToInt(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // Takes the outer border only, which fills to the whole grown shape, and frees the
            // glyph it replaces.
            FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        }
        // On success the bitmap replaces the outline glyph, and on failure the old one stays, so
        // the single release below fits both cases. The pixels must be copied before it.
        const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        const GlyphPicture picture = failed ? GlyphPicture{} : WithMargin(*reinterpret_cast<FT_BitmapGlyph>(glyph));
        FT_Done_Glyph(glyph);
        return picture;
    }

private:
    Face() {
        const std::string& path = Font::FilePath();
        if (FT_Init_FreeType(&library) || FT_New_Face(library, path.c_str(), Font::kFaceIndex, &face) ||
            FT_Stroker_New(library, &stroker)) {
            throw Error("cannot read the font " + path);
        }
    }

    static GlyphPicture WithMargin(const FT_BitmapGlyphRec& glyph) {
        const int width = static_cast<int>(glyph.bitmap.width), height = static_cast<int>(glyph.bitmap.rows);
        if (width == 0 || height == 0) return {};
        Bitmap coverage(width + 2 * kMargin, height + 2 * kMargin, Bitmap::kCoverage);
        for (int y = 0; y < height; ++y) {
            // Copied row by row, because the source's pitch may differ from its width and the
            // target is wider by two margins.
            std::copy_n(glyph.bitmap.buffer + y * glyph.bitmap.pitch, width, &coverage.Pixel(kMargin, y + kMargin)[0]);
        }
        // FreeType gives the corner from the cursor with y upwards, so the margin moves it left
        // and up: (2, 10) becomes (1, 11).
        return {std::move(coverage), Vec2(glyph.left - kMargin, glyph.top + kMargin)};
    }

    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace

const std::string& Font::FilePath() {
    // Searched once and then kept. If the search throws, the next call searches again.
    static const std::string path = [] {
        for (const char* candidate : kFontFiles) {
            if (std::filesystem::exists(candidate)) return candidate;
        }
        throw Error("the font Noto Sans CJK Bold is missing: install fonts-noto-cjk");
    }();
    return path;
}

float Font::Advance(char32_t character) { return Face::Get().Advance(character); }

GlyphAtlas::Glyph GlyphAtlas::Find(char32_t character, int pixelSize, float outline) {
    // Rounded up to quarters of a pixel, so that nearly equal outlines share a picture: 1.1 gives
    // 5 steps, drawn as 1.25.
    const int outlineSteps = CeilToInt(outline * kOutlineSteps);
    const std::tuple key{character, pixelSize, outlineSteps};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    const GlyphPicture picture = Face::Get().Draw(character, pixelSize, float(outlineSteps) / kOutlineSteps);
    const Vec2 size(picture.coverage.width, picture.coverage.height);
    Glyph glyph;
    // Blanks, failed glyphs and pictures larger than a page keep an empty entry, which spares
    // drawing them again on this page.
    if (size.x > 0 && std::max(size.x, size.y) <= kPageSize) {
        glyph = {{picture.topLeft - Vec2(0, size.y), picture.topLeft + Vec2(size.x, 0)}, Store(picture.coverage)};
    }
    // Entered only after Store, which may clear the map when it starts a page.
    return glyphs[key] = glyph;
}

void GlyphAtlas::StartPage() {
    pixels = std::make_shared<Bitmap>(kPageSize, kPageSize, Bitmap::kCoverage);
    // The texture's callback shares ownership of the bitmap, so replacing `pixels` does not take
    // it from the old page.
    page = MakeShared<Texture>(Vec2(kPageSize), [source = pixels] { return *source; });
    glyphs.clear();
    cursorX = shelfY = shelfHeight = 0;
}

Rect GlyphAtlas::Store(const Bitmap& picture) {
    // Pictures stand side by side on shelves, and a new shelf starts past the tallest picture of
    // the last one.
    if (cursorX + picture.width > kPageSize) {
        cursorX = 0;
        shelfY += std::exchange(shelfHeight, 0);
    }
    // Must come before the copy, since it replaces the bitmap and resets the cursor.
    if (shelfY + picture.height > kPageSize) StartPage();
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(&picture.Pixel(0, y)[0], picture.width, &pixels->Pixel(cursorX, shelfY + y)[0]);
    }
    page->MarkChanged();

    // Bitmap rows count from the top and uv from the bottom: a picture 24 high on the first shelf
    // has its bottom at 1000 of 1024.
    const Vec2 bottomLeft(cursorX, kPageSize - shelfY - picture.height);
    cursorX += picture.width;
    shelfHeight = std::max(shelfHeight, picture.height);
    return {bottomLeft / float(kPageSize), (bottomLeft + Vec2(picture.width, picture.height)) / float(kPageSize)};
}

}  // namespace engine
