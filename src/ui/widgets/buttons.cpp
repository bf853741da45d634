/*
 * Passes clicks and state changes on to more than the button itself. `BT` plays its sound before
 * the base class handles the click, `OnClickButton` listens to a button and rests it for `time`
 * seconds, and the multi-image widgets apply a state to whole lists of graphics. Those lists are
 * gathered at first use and kept.
 */
#include "ui/widgets/buttons.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/sound_ids.h"

namespace game {

REGISTER_COMPONENT(BT);
REGISTER_COMPONENT(OnClickButton);
REGISTER_COMPONENT(MultiImageButton);
REGISTER_COMPONENT(MultiImageToggle);

namespace {

using GraphicList = std::vector<Ref<Graphic>>;

// The cache is filled at the first call; later calls only drop references that have become null,
// so graphics added afterwards are not picked up. Without a `top` the list is empty.
const GraphicList& GatheredOnce(std::optional<GraphicList>& cache, Ref<Component> top) {
    if (!cache) cache = top ? top->Object()->GetComponentsInChildren<Graphic>(Among::All) : GraphicList();
    std::erase(*cache, nullptr);
    return *cache;
}

}  // namespace

void BT::OnPointerClick(const PointerData& data) {
    PlayClick();
    Button::OnPointerClick(data);
}

void OnClickButton::Describe(Fields& fields) {
    fields("btn", btn);
    fields("time", time);
}

void OnClickButton::Start() {
    if (!btn) btn = GetComponent<Button>();
    btn->onClick += {this, &OnClickButton::OnClick};
}

void OnClickButton::OnClick() {
    if (btn->Object()->IsActive() && Object()->IsActive()) StartTask(RestAndRecover());
}

Task OnClickButton::RestAndRecover() {
    resting = true;
    btn->SetInteractable(false);
    co_await Seconds(time);
    resting = false;
    // The button may have been destroyed during the wait.
    if (btn) btn->SetInteractable(true);
}

/// Windows are reused, so a click that hides one must not leave its button dead.
void OnClickButton::OnDisable() {
    StopAllTasks();
    // The stopped task can no longer switch the button back on. Testing `resting` leaves alone a
    // button that was switched off for some other reason.
    if (std::exchange(resting, false) && btn) btn->SetInteractable(true);
}

const GraphicList& MultiImageButton::Graphics() { return GatheredOnce(m_graphics, this); }

void MultiImageButton::DoStateTransition(State state, bool instant) {
    if (!Object()->IsActive()) return;
    if (transition != Transition::ColorTint) throw Error("MultiImageButton: only colour tints are supported");
    if (!TargetGraphic()) return;
    for (const Ref<Graphic>& each : Graphics()) each->CrossFadeTint(TintOf(state), instant ? 0 : colors.fadeDuration);
}

const GraphicList& MultiImageToggle::OnGraphics() { return GatheredOnce(_onGraphics, CheckGraphic()); }
const GraphicList& MultiImageToggle::OffGraphics() { return GatheredOnce(_offGraphics, TargetGraphic()); }

void MultiImageToggle::OnEnable() {
    Toggle::OnEnable();
    onValueChanged += {this, &MultiImageToggle::Refresh};
    // The value may have changed while nothing was listening, so the check mark is brought in line
    // at once.
    Refresh(IsOn());
}

void MultiImageToggle::OnDisable() {
    Toggle::OnDisable();
    onValueChanged -= {this, &MultiImageToggle::Refresh};
}

void MultiImageToggle::Refresh(bool on) {
    for (const Ref<Graphic>& each : OnGraphics()) each->SetEnabled(on);
}

}  // namespace game
