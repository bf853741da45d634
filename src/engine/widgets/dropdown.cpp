/*
 * Opens a list of options as a copy of an inactive template, and closes it again on a choice, on a
 * click elsewhere or when the dropdown is disabled. Show clones one item per option from the
 * template's toggle and lays a screen-wide blocker beneath the list. All ways of closing go
 * through Hide, and a choice then goes through SetValue, which updates the caption and tells the
 * bound calls before the listeners.
 */
#include "engine/widgets/dropdown.h"

#include "engine/core/lists.h"
#include "engine/scene/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"

namespace engine {

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr int kListOrder = 30000;
constexpr float kLargerThanAnyScreen = 20000;

void Raise(SceneObject& object, int order) {
    const auto canvas = object.GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayer = SortingLayer::UITop;
    canvas->sortingOrder = order;
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", value);
    fields("options", options);
    fields("captionText", captionText);
    fields("listTemplate", listTemplate);
    fields("onValueChanged", boundCalls);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    RefreshCaption();
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

bool Dropdown::Handles(Gesture gesture) const {
    return Selectable::Handles(gesture) || gesture == Gesture::Click || gesture == Gesture::Submit;
}

void Dropdown::SetValue(int newValue, bool notify) {
    // With three options 5 becomes 2; with none the value is 0.
    newValue = Clamp(newValue, 0, std::max(Count(options) - 1, 0));
    // Choosing the present value again changes nothing and notifies nobody.
    if (std::exchange(value, newValue) == newValue) return;
    RefreshCaption();
    if (!notify) return;
    boundCalls({newValue});
    onValueChanged(newValue);
}

void Dropdown::RefreshCaption() {
    // The options can be edited at any time, so a value that no longer has one shows an empty
    // caption.
    if (captionText) captionText->SetText(value >= 0 && value < Count(options) ? options[value] : "");
}

void Dropdown::Show() {
    if (!Responds() || IsOpen()) return;
    list = Instantiate(listTemplate, listTemplate->Parent());
    list->SetName("List");
    // The copy is still inactive here, so the search has to include inactive objects. The pattern
    // itself is switched off and serves only to be cloned.
    const auto pattern = list->GetComponentInChildren<Toggle>(Among::All);
    pattern->Object()->SetActive(false);
    for (int index = 0; index < Count(options); ++index) AddItem(pattern, index);
    Raise(*list, kListOrder);
    AddBlocker();
    list->SetActive(true);
    KeepListOnScreen();
}

void Dropdown::AddItem(Ref<Toggle> pattern, int index) {
    const Ref<Toggle> item = Instantiate(pattern, pattern->Object()->Parent());
    const auto label = item->Object()->GetComponentInChildren<Text>(Among::All);
    item->Object()->SetName("Item" + std::to_string(index));
    item->Object()->SetActive(true);
    label->SetText(options.at(index));
    // Marked before the listener below is added, so that showing the present choice cannot count
    // as a new one.
    item->SetOn(index == value, false);
    item->onValueChanged += {this, [this, index](bool) {
                                 // The list closes first, so listeners of the value find the
                                 // dropdown closed. The toggle's new state is ignored: a click on
                                 // the option already chosen also just closes the list.
                                 Hide();
                                 SetValue(index);
                             }};
    OnItemCreated(*item, *label);
}

/// A click anywhere else closes the list.
void Dropdown::AddBlocker() {
    const auto blocker = SceneObject::Create("Blocker", list);
    RectTransform::Of(*blocker)->SetSize(Vec2(kLargerThanAnyScreen));
    // Without this the list's layout would arrange the blocker as one more item. As a child of the
    // list it disappears with it.
    blocker->AddComponent<LayoutElement>()->ignore = true;
    blocker->AddComponent<Button>()->onClick += {this, &Dropdown::Hide};
    Raise(*blocker, kListOrder - 1);
}

/// A list that would leave the screen opens on the other side of the caption.
void Dropdown::KeepListOnScreen() {
    // The box is only meaningful once the new items have been laid out.
    Layouts::RebuildNow(list);
    const auto rectangle = RectTransform::Of(*list);
    const Rect box = rectangle->ScreenRect();
    if (box.min.y >= 0 && box.max.y <= ScreenSize().y) return;
    Placement flipped = rectangle->GetPlacement();
    // Mirrors the placement vertically: anchors at 0, pivot 1 and offset -4, hanging below, become
    // anchors at 1, pivot 0 and offset 4, standing above. Minimum and maximum trade places to stay
    // in order, so 0.2 to 0.5 becomes 0.5 to 0.8.
    flipped.anchorMin.y = 1 - rectangle->AnchorMax().y;
    flipped.anchorMax.y = 1 - rectangle->AnchorMin().y;
    flipped.pivot.y = 1 - flipped.pivot.y;
    flipped.anchoredPosition.y = -flipped.anchoredPosition.y;
    rectangle->SetPlacement(flipped);
}

void Dropdown::Hide() {
    if (!IsOpen()) return;
    list->SetActive(false);
    // The member is cleared before Destroy, so a nested call to Hide returns early and
    // OnListClosed already sees a closed dropdown.
    std::exchange(list, nullptr)->Destroy();
    OnListClosed();
}

}  // namespace engine
