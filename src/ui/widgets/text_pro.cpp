/*
 * Aligns single lines by moving their finished quads sideways. The layout gets the text without
 * tags; once the base class has filled the mesh, the tags are collected again, matched to lines of
 * the layout, and each line kept is shifted. `alignDatas` carries the tags between these steps, so
 * their order matters.
 */
#include "ui/widgets/text_pro.h"

namespace game {

REGISTER_COMPONENT(TextPro);

std::string TextPro::DealWithTextContent(const std::string& content) {
    constexpr std::array kTags{alignRightString, alignLeftString, alignCenterString};  // In the order of `AlignType`.
    alignDatas.clear();
    std::u32string characters = DecodeUtf8(content);
    for (int i = 0; i < Count(characters);) {
        const std::u32string_view rest = std::u32string_view(characters).substr(i);
        const auto tag = std::ranges::find_if(kTags, [rest](auto candidate) { return rest.starts_with(candidate); });
        if (tag == kTags.end()) {
            ++i;
            continue;
        }
        // The index is where the tag stood once earlier ones were gone: `ab<align="left">cd`
        // becomes `abcd` with index 2.
        alignDatas.push_back({.alignType = static_cast<AlignType>(tag - kTags.begin()), .startCharIndex = i});
        characters.erase(i, tag->size());
        // Starts over, since the removal may have joined the characters around it into another
        // tag.
        i = 0;
    }
    return EncodeUtf8(characters);
}

void TextPro::RichTextAlignDataSupport(UiMesh& toFill) {
    Text::OnPopulateMesh(toFill);
    if (!Style().richText) return;
    DealWithTextContent(GetText());
    PlaceTags(Layout());
    for (const AlignData& tag : alignDatas) ShiftLine(tag, Layout(), toFill);
}

void TextPro::PlaceTags(const TextLayout& laidOut) {
    const auto& lines = laidOut.lines;
    for (AlignData tag : std::exchange(alignDatas, {})) {
        const auto next = std::ranges::upper_bound(lines, tag.startCharIndex, {}, &TextLayout::Line::firstCharacter);
        if (next == lines.begin() || (next == lines.end() && tag.startCharIndex > laidOut.visibleCount)) continue;
        tag.lineIndex = static_cast<int>(next - lines.begin()) - 1;
        tag.lineStartCharIndex = lines.at(tag.lineIndex).firstCharacter;
        tag.lineEndCharIndex = next == lines.end() ? laidOut.visibleCount : next->firstCharacter - 1;
        if (std::ranges::count(alignDatas, tag.lineIndex, &AlignData::lineIndex) == 0) alignDatas.push_back(tag);
    }
}

void TextPro::ShiftLine(const AlignData& tag, const TextLayout& laidOut, UiMesh& mesh) const {
    const auto& characters = laidOut.characters;
    const int first = tag.lineStartCharIndex, end = tag.lineEndCharIndex;
    // Skips empty lines and any whose characters or vertices are not all there; `end` itself is
    // read for right alignment.
    if (first >= end || end >= Count(characters) || end * UiMesh::kQuadVertices > Count(mesh.vertices)) return;

    const float halfWidth = Rectangle()->Width() / 2;
    const float left = characters.at(first).cursor.x;
    float shift = 0;
    switch (tag.alignType) {
        case AlignType::Right: shift = halfWidth - (characters.at(end).cursor.x + characters.at(end).width); break;
        case AlignType::Left: shift = -halfWidth - left; break;
        case AlignType::Center:
            // With the left edge at -40 and widths adding up to 60, the shift is 40 - 30 = 10, and
            // the line spans -30 to 30.
            shift = -left;
            for (int i = first; i < end; ++i) shift -= characters.at(i).width / 2;
            break;
    }
    for (int i = first * UiMesh::kQuadVertices; i < end * UiMesh::kQuadVertices; ++i) {
        mesh.vertices.at(i).position.x += shift;
    }
}

}  // namespace game
