/*
 * Turns a string into textured quads in two stages: a cached layout in canvas units, then glyphs
 * from a shared atlas at the pixel size shown. Changes to text or style drop the layout, while
 * outline and scale only call for new vertices. Filling the mesh also records outline quads, from
 * which Underlay later builds the shadow and outline against the finished vertices.
 */
#include "engine/widgets/text.h"

#include "engine/assets/template.h"
#include "engine/core/lists.h"
#include "engine/widgets/font.h"

namespace engine {

REGISTER_COMPONENT(Text);
AT_STARTUP(AddTemplateShorthand("text", "Text", "text"));

namespace {

constexpr int kLargestGlyph = 200;  ///< In pixels; larger text is magnified.
constexpr float kItalicSlant = 0.2f;

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("size", style.fontSize);
    fields("minSize", style.minFontSize);
    fields("align", style.alignment);
    fields("lineSpacing", style.lineSpacing);
    fields("heavy", style.heavy);
    fields("wrap", style.wrap);
    fields("truncate", style.truncate);
    fields("richText", style.richText);
    fields("outline", outlineWidth);
    fields("outlineColor", outlineColor);
    fields("shadow", shadow);
}

void Text::OnFieldsChanged() { Invalidate(); }

void Text::Invalidate() {
    layout.reset();
    SetContentDirty();
}

void Text::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    Invalidate();
}

void Text::SetStyle(const TextStyle& value) {
    if (std::exchange(style, value) != value) Invalidate();
}

void Text::SetFontSize(int value) {
    if (std::exchange(style.fontSize, value) != value) Invalidate();
}

void Text::SetAlignment(Alignment value) {
    if (std::exchange(style.alignment, value) != value) Invalidate();
}

void Text::SetOutline(Color value, float width) {
    outlineColor = value;
    outlineWidth = width;
    SetVerticesDirty();
}

void Text::SetPixelsPerUnit(float value) {
    // The painter calls this on every paint, so an unchanged scale must not cause a rebuild.
    if (std::exchange(glyphScale, value) != value) SetVerticesDirty();
}

const TextLayout& Text::Layout() {
    const Vec2 box = Rectangle()->Size();
    // The box is compared here because the rectangle can change size without a call to Invalidate.
    if (!layout || box != layoutBox) layout = TextLayout::Make(TextToLayOut(), style, box);
    layoutBox = box;
    return *layout;
}

float Text::PreferredSize(Axis axis) {
    TextStyle natural = style;
    natural.minFontSize = 0;
    // With a box height of 0, truncation would cut everything after the first line.
    natural.truncate = false;
    // A width of 0 turns wrapping off, and a height of 0 sets no limit.
    const Vec2 box{axis == kHorizontal ? 0 : Rectangle()->Width(), 0};
    return std::ceil(TextLayout::Make(TextToLayOut(), natural, box).size[axis]);
}

void Text::OnPopulateMesh(UiMesh& toFill) {
    const GlyphAtlas& atlas = Engine::Get<GlyphAtlas>();
    glyphPage = atlas.Page();
    AddCharacters(toFill);
    // Looking up a glyph can switch the atlas to a new page, which leaves earlier quads with
    // coordinates on the old one. The second pass starts from cleared lists, so nothing is
    // doubled.
    if (glyphPage == atlas.Page()) return;
    // The page ran full on the way, and a text draws from one page only.
    glyphPage = atlas.Page();
    AddCharacters(toFill);
}

void Text::AddCharacters(UiMesh& toFill) {
    toFill.vertices.clear();
    // Cleared along with the vertices, because the entries hold indices into them.
    outlineQuads.clear();
    const TextLayout& laidOut = Layout();
    const Vec2 middle = Rectangle()->LocalRect().Center();
    for (int i = 0; i < laidOut.visibleCount; ++i) AddCharacter(toFill, laidOut.characters[i], middle);
}

void Text::AddCharacter(UiMesh& toFill, const TextLayout::Character& character, Vec2 middle) {
    // Snaps to whole pixels: at a scale of 2, 10.3 becomes 20.6, then 21, and ends as 10.5.
    const Vec2 cursor = glm::round((middle + character.cursor) * glyphScale) / glyphScale;
    // A character without a glyph still gets an empty quad, so vertex indices keep matching
    // character indices.
    if (!character.glyph) return toFill.AddQuad({cursor, cursor}, {}, color);

    const int wantedSize = std::max(RoundToInt(character.fontSize * glyphScale), 1);
    const int pixelSize = std::min(wantedSize, kLargestGlyph);
    // Size 150 at a scale of 2 wants 300 pixels but is drawn at 200, so one glyph pixel covers 300
    // / 200 / 2 = 0.75 units, and 200 of them make 150 again.
    const float unitsPerPixel = float(wantedSize) / float(pixelSize) / glyphScale;
    const auto placed = [&](const Rect& pixels, Vec2 origin) {
        return Rect{origin + pixels.min * unitsPerPixel, origin + pixels.max * unitsPerPixel};
    };

    GlyphAtlas& atlas = Engine::Get<GlyphAtlas>();
    const float thickening = character.weight * float(pixelSize);
    const GlyphAtlas::Glyph glyph = atlas.Find(character.glyph, pixelSize, thickening);
    const int first = Count(toFill.vertices);
    // A character's own colour still fades with the alpha of the whole text.
    const Color ink = character.ownColor ? character.color.WithAlpha(character.color.a * color.a) : color;
    toFill.AddQuad(placed(glyph.rect, cursor), glyph.uv, ink);
    const float slant = character.italic ? kItalicSlant : 0;
    for (UiVertex& vertex : std::span(toFill.vertices).subspan(first)) {
        // Leans around the baseline: a vertex 10 units above the cursor moves 2 to the right, one
        // below it moves left.
        vertex.position.x += slant * (vertex.position.y - cursor.y);
    }

    if (outlineWidth <= 0 && shadow <= 0) return;
    const GlyphAtlas::Glyph grown = atlas.Find(character.glyph, pixelSize, outlineWidth / unitsPerPixel);
    // The offset is taken from the letter's lower corner, not the cursor, since Underlay knows
    // only where the first vertex ended up.
    outlineQuads.push_back({first, placed(grown.rect, -glyph.rect.min * unitsPerPixel), grown.uv, slant});
}

const UiMesh& Text::Underlay() {
    // Fetched first, because building the mesh also refills the outline quads.
    const std::vector<UiVertex>& vertices = GetMesh().vertices;
    // Layers of fading text add up, so the outline fades faster than the letters.
    const Color ink = outlineColor.WithAlpha(outlineColor.a * color.a * color.a);
    underlay.vertices.clear();
    const auto addOutlines = [&](float drop) {
        for (const OutlineQuad& quad : outlineQuads) {
            // The finished mesh may hold fewer vertices than were recorded. Indices rise, so the
            // rest can be dropped too.
            if (quad.vertex >= Count(vertices)) return;
            const Vec2 origin = Vec2(vertices[quad.vertex].position) - Vec2(0, drop);
            underlay.AddQuad({origin + quad.rect.min, origin + quad.rect.max}, quad.uv, ink);
            for (UiVertex& vertex : std::span(underlay.vertices).last(UiMesh::kQuadVertices)) {
                // The first vertex is already slanted, so leaning from its height puts the outline
                // in line with the letter.
                vertex.position.x += quad.slant * (vertex.position.y - origin.y);
            }
        }
    };
    // The shadow goes in first, so the outline covers it.
    if (shadow > 0) addOutlines(shadow);
    if (outlineWidth > 0) addOutlines(0);
    return underlay;
}

}  // namespace engine
