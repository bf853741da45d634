/*
 * Stores the looks of an image, a text and an outline in parallel lists, one list per property,
 * where the same index in each list makes up one state. `Record` copies the widget into the lists,
 * and `OnReadFromRecord`, reached through the base's `ReadFromRecord`, copies a state back. The
 * lists of one record must therefore be equally long: `at` throws on a missing entry.
 */
#include "ui/records/graphic_records.h"

#include "engine/render/texture.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "foundation/util/game_frame_tools.h"
#include "ui/widgets/uic_out_line.h"

namespace game {

using GameFrameTools::SetOrAdd;

REGISTER_COMPONENT(ImageRecord);
REGISTER_COMPONENT(TextRecord);
REGISTER_COMPONENT(OutLineRecord);

void ImageRecord::Describe(Fields& fields) {
    // The base adds `DefaultIndex`; without this call the templates could not set it.
    RecordComponent::Describe(fields);
    fields("Sprites", Sprites);
    fields("Colors", Colors);
}

// With two states present, index 1 overwrites the second, while index 5 adds a third, which is
// then read back as 2.
void ImageRecord::Record(int index) {
    const Ref<Image> image = GetComponent<Image>();
    SetOrAdd(Sprites, index, image->GetSprite());
    SetOrAdd(Colors, index, image->GetColor());
}

void ImageRecord::OnReadFromRecord(int index) {
    const Ref<Image> image = GetComponent<Image>();
    image->SetSprite(Sprites.at(index));
    image->SetColor(Colors.at(index));
}

void TextRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    // Inside the class this list hides the type of the same name, which is why its declaration
    // spells out `engine::Color`.
    fields("Color", Color);
    fields("Size", Size);
    fields("Anchor", Anchor);
}

void TextRecord::Record(int index) {
    const Ref<Text> text = GetComponent<Text>();
    SetOrAdd(Color, index, text->GetColor());
    SetOrAdd(Size, index, text->FontSize());
    SetOrAdd(Anchor, index, text->GetAlignment());
}

void TextRecord::OnReadFromRecord(int index) {
    const Ref<Text> text = GetComponent<Text>();
    text->SetColor(Color.at(index));
    text->SetFontSize(Size.at(index));
    text->SetAlignment(Anchor.at(index));
}

void OutLineRecord::Describe(Fields& fields) {
    RecordComponent::Describe(fields);
    fields("OutLineColor", OutLineColor);
    fields("OutLineWidth", OutLineWidth);
}

void OutLineRecord::Record(int index) {
    const Ref<UICOutLine> outline = GetComponent<UICOutLine>();
    SetOrAdd(OutLineColor, index, outline->OutlineColor);
    SetOrAdd(OutLineWidth, index, outline->OutlineWidth);
}

void OutLineRecord::OnReadFromRecord(int index) {
    const Ref<UICOutLine> outline = GetComponent<UICOutLine>();
    outline->OutlineColor = OutLineColor.at(index);
    outline->OutlineWidth = OutLineWidth.at(index);
    outline->Graphic();
}

}  // namespace game
