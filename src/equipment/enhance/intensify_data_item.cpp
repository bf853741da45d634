/*
 * Fills one row of the enhance screen, which holds either a line in two columns or a jewel socket.
 * UpdateData chooses by tab: the left column shows the present line, with the gain on the level
 * and star tabs, and the right column appears only in a preview. Rows are used again for other
 * data, so size, visibility and colours are set on each update. The column helpers are static and
 * work on the column they are given.
 */
#include "equipment/enhance/intensify_data_item.h"

#include "engine/widgets/text.h"
#include "equipment/enhance/intensify_knapsack.h"
#include "equipment/screen/equip_display.h"
#include "equipment/screen/equip_texts.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"

namespace game {

REGISTER_COMPONENT(IntensifyDataItem);

using namespace intensify_tab;
using EquipDisplay::SetShown;

namespace {

constexpr float kLineHeight = 62;
constexpr float kSocketHeight = 104;
constexpr float kFlashSeconds = 1.1f;
constexpr Color kGain = Color::Hex(0x00FF00);
constexpr Color kNotOpen{0.68f, 0.68f, 0.68f};

}  // namespace

// The texts are found by name below the column. A default-made column has empty references until
// Awake replaces it.
IntensifyDataItem::IntensifyItemStruct::IntensifyItemStruct(Ref<SceneObject> column)
    : _trf(column),
      _nameText(column->At<Text>("nameText")),
      _valueText(column->At<Text>("valueText")),
      _valueDesText(column->At<Text>("valueDesText")) {}

void IntensifyDataItem::IntensifyItemStruct::SetColors(Color line, Color difference) const {
    _nameText->SetColor(line);
    _valueText->SetColor(line);
    _valueDesText->SetColor(difference);
}

void IntensifyDataItem::Awake() {
    rect = RectTransform::Of(*Object());
    dataItemTrf = Object()->At("dataItem");
    testTrf = Object()->At("test");
    left = IntensifyItemStruct(dataItemTrf->At("L"));
    right = IntensifyItemStruct(dataItemTrf->At("R"));
    icon = dataItemTrf->At("Image");
    updateEffect = dataItemTrf->At("FX_UI_shuxingtiao_sg");
}

void IntensifyDataItem::UpdateData(Shared<EquipDataItem> current, int tab, Shared<EquipDataItem> next,
                                   const Shared<EquipInfos>& item, bool effect, int number) {
    leftItem = std::move(current);
    rightItem = std::move(next);
    Object()->SetActive(true);
    rect->SetSize(kVertical, tab == kFuse ? kSocketHeight : kLineHeight);
    dataItemTrf->SetActive(tab != kFuse);
    testTrf->SetActive(tab == kFuse);
    // ShowStarLine may have greyed the row for a locked line earlier, so the colours are put back
    // first.
    left.SetColors(kWhite, kGain);

    if (tab == kLevel) UpdateItemStruct(left, true, leftItem, rightItem);
    // Only the star tab reads `item`, so it must be given there.
    if (tab == kStar) ShowStarLine(item->starLevel, number);
    if (tab == kReroll || tab == kPreview) UpdateItemStruct(left, true, leftItem);
    // A hidden column returns before its line is read, so the next line is needed on the right
    // only in a preview.
    UpdateItemStruct(right, tab == kPreview, rightItem);
    icon->SetActive(tab == kPreview);
    if (effect) ShowEffect();
}

// The highest star is tested first, because nothing follows it and no gain is shown. After that
// the third and second rows stay locked until their own star level is reached, while the first row
// is never locked.
void IntensifyDataItem::ShowStarLine(int star, int number) {
    if (star >= IntensifyKnapsack::iMaxStar) {
        UpdateItemStruct(left, true, leftItem);
    } else if (number == 3 && star < IntensifyKnapsack::iUnlock3Property) {
        UpdateItemStruct(left, leftItem, Localised(text::kThirdStarLineLocked));
    } else if (number == 2 && star < IntensifyKnapsack::iUnlock2Property) {
        UpdateItemStruct(left, leftItem, Localised(text::kSecondStarLineLocked));
    } else {
        UpdateItemStruct(left, true, leftItem, rightItem);
    }
}

void IntensifyDataItem::UpdateItemStruct(const IntensifyItemStruct& column, bool shown,
                                         const Shared<EquipDataItem>& line, const Shared<EquipDataItem>& comparison) {
    column._trf->SetActive(shown);
    // Must stay ahead of the texts, because `line` may be empty for a hidden column.
    if (!shown) return;
    column._nameText->SetText(Localised(line->dataentryTxt->showName));
    column._valueText->SetText(GetValue2(line->value, line->dataentryTxt->isPercent, true));
    // The difference is shown only for a real gain: 10 against 12.5 gives "(+2.5)", while an
    // equal, lower or absent comparison hides it.
    const float gain = comparison ? comparison->value - line->value : 0;
    SetShown(column._valueDesText, gain > 0);
    if (gain > 0) column._valueDesText->SetText(GetValue2(gain, comparison->dataentryTxt->isPercent, false));
}

void IntensifyDataItem::UpdateItemStruct(const IntensifyItemStruct& column, const Shared<EquipDataItem>& line,
                                         const std::string& note) {
    // This call hides the difference text, since it gets no comparison, so the text has to be
    // shown and filled with the note afterwards.
    UpdateItemStruct(column, true, line);
    SetShown(column._valueDesText, true);
    column._valueDesText->SetText("(" + note + ")");
    column.SetColors(kNotOpen, kNotOpen);
}

// Percentages are already in percent, so 12.5 is not multiplied, and they keep one decimal. Other
// numbers are rounded to two decimals with halves going to the even digit, so 2.125 becomes
// "+2.12".
std::string IntensifyDataItem::GetValue2(float value, bool percent, bool isValue) {
    const std::string amount = percent ? Format("+{0:N1}%", value) : Format("+{0}", RoundHalfEven(value, 2));
    return isValue ? amount : "(" + amount + ")";
}

// The timer hides the flash again after 1.1 seconds.
void IntensifyDataItem::ShowEffect() {
    updateEffect->SetActive(false);  // So that a flash that is still playing starts again.
    updateEffect->SetActive(true);
    MyTimeManager::AddTimeTask(kFlashSeconds, {this, [this] { updateEffect->SetActive(false); }});
}

}  // namespace game
