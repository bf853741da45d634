#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/text.h"
#include "foundation/prelude.h"

namespace game {

/// A text in which a tag such as `<align="right">` aligns the line that it stands on.
class TextPro : public Text {
public:
    static constexpr std::u32string_view alignRightString = U"<align=\"right\">";
    static constexpr std::u32string_view alignLeftString = U"<align=\"left\">";
    static constexpr std::u32string_view alignCenterString = U"<align=\"center\">";

    enum class AlignType { Right, Left, Center };

    /// A tag that was found. Characters are counted in the text without its tags.
    struct AlignData {
        AlignType alignType = AlignType::Right;
        int startCharIndex = 0;
        int lineEndCharIndex = 0;
        int lineStartCharIndex = 0;
        int lineIndex = 0;
    };

    /// Takes the tags out, and notes them.
    std::string DealWithTextContent(const std::string& content);

protected:
    void OnPopulateMesh(UiMesh& toFill) override { RichTextAlignDataSupport(toFill); }
    std::string TextToLayOut() override { return Style().richText ? DealWithTextContent(GetText()) : GetText(); }

private:
    void RichTextAlignDataSupport(UiMesh& toFill);
    /// Finds each tag's line, and keeps only the first of each line.
    void PlaceTags(const TextLayout& laidOut);
    void ShiftLine(const AlignData& tag, const TextLayout& laidOut, UiMesh& mesh) const;

    std::vector<AlignData> alignDatas;
};

}  // namespace game
