#pragma once

#include <optional>
#include <string>

#include "engine/widgets/graphic.h"
#include "engine/widgets/text_layout.h"

namespace engine {

/// Latin and Chinese text. Its mesh has six vertices for each visible character of the layout, in their order.
class Text : public Graphic {
public:
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    int FontSize() const { return style.fontSize; }
    void SetFontSize(int value);
    Alignment GetAlignment() const { return style.alignment; }
    void SetAlignment(Alignment value);
    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    /// A width of 0 takes the outline off.
    void SetOutline(Color value, float width);
    void SetOutlineColor(Color value) { SetOutline(value, outlineWidth); }

    const TextLayout& Layout();
    /// Its width on unbroken lines; its height at the rectangle's width.
    float PreferredSize(Axis axis) override;
    Shared<Texture> MainTexture() const override { return glyphPage; }

    /// For the canvas: glyphs are drawn for the size at which they are shown.
    void SetPixelsPerUnit(float value);
    /// The outline and its shadow, which are drawn under the mesh.
    const UiMesh& Underlay();

protected:
    void OnPopulateMesh(UiMesh& toFill) override;
    /// A subclass with markup of its own takes that out here.
    virtual std::string TextToLayOut() { return text; }

private:
    /// A character's outline, placed from the first vertex of its quad so that it follows whatever moves that.
    struct OutlineQuad {
        int vertex = 0;
        Rect rect;
        Rect uv;
        float slant = 0;
    };

    void Invalidate();
    void AddCharacters(UiMesh& toFill);
    void AddCharacter(UiMesh& toFill, const TextLayout::Character& character, Vec2 middle);

    std::string text;
    TextStyle style;
    Color outlineColor = kBlack;
    float outlineWidth = 0;
    float shadow = 0;  ///< How far a second copy of the outline lies below the first.

    std::optional<TextLayout> layout;
    Vec2 layoutBox;
    float glyphScale = 1;
    Shared<Texture> glyphPage;
    std::vector<OutlineQuad> outlineQuads;
    UiMesh underlay;
};

}  // namespace engine
