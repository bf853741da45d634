/*
 * Drives an overhead bar whose parts are found by child name when it awakes. `Init` then gives it
 * an owner and leaves the parts hidden, and `StartShow` writes the name and shows them. Until
 * there is an owner, `LateUpdate` does nothing; after that it places the bar over the owner in
 * every frame.
 */
#include "screens/battle/bars/base_slider.h"

#include "combat/entity/base_info.h"
#include "engine/render/camera.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "screens/battle/bars/overhead.h"

namespace game {
namespace {

// Turns an amount into a share of the slider: 30 of 120 gives 0.25. The division happens only when
// the bar is shown, and `max` must not be 0 then.
void ShowShare(Slider& slider, bool show, float value, float max) {
    slider.Object()->SetActive(show);
    if (show) slider.SetValue(value / max);
}

}  // namespace

REGISTER_COMPONENT(BaseSlider);

void BaseSlider::OnAwake() {
    overhead::Attach(*Object());
    overhead::FitToScreen(*Object());
    sliderHP = Object()->At<Slider>("Hp");
    sliderMP = Object()->At<Slider>("Stamina");
    sliderShield = Object()->At<Slider>("Shield");
    nameText = Object()->At<Text>("NameText");
    camera = Camera::Main();
}

void BaseSlider::LateUpdate() {
    if (!baseInfo) return;
    const bool visible = overhead::IsNearHero(*baseInfo->Object());
    if (std::exchange(isScreenShow, visible) != visible) IsShow(visible);
    overhead::Place(*Object(), camera, *baseInfo->Object(), y);
}

// Ends with the name and bars off and `isShow` false. It uses the widgets found in `OnAwake`, so
// that must have run.
void BaseSlider::Init(Ref<BaseInfo> baseInfo, Color color) {
    overhead::Attach(*Object());
    this->baseInfo = baseInfo;
    isShow = true;
    nameText->SetColor(color);
    OnShowHide(false);
}

// Needs the owner from `Init`. Health stands at empty until `ShowHp` or `ShowSlider` sets it.
void BaseSlider::StartShow() {
    nameText->SetText(baseInfo->name);
    sliderHP->SetValue(0);
    OnShowHide(true);
}

void BaseSlider::OnShowHide(bool isBool) {
    isShow = isBool;
    nameText->Object()->SetActive(isBool);
    for (const Ref<Slider>& slider : {sliderHP, sliderShield, sliderMP}) slider->Object()->SetActive(isBool);
}

// Takes a finished share, where `ShowHp` works one out from the owner.
void BaseSlider::ShowSlider(float value) { sliderHP->SetValue(value); }

void BaseSlider::ShowHp(bool isShow) { ShowShare(*sliderHP, isShow, baseInfo->Hp(), baseInfo->MaxHp()); }

void BaseSlider::ShowMp(bool isShow) { ShowShare(*sliderMP, isShow, baseInfo->Mp(), baseInfo->MaxMp()); }

// Sets a finished share and leaves visibility alone. An int argument would be ambiguous between
// this and the bool overload.
void BaseSlider::ShowMp(float value) { sliderMP->SetValue(value); }

// The amounts come from the caller, so this works without an owner.
void BaseSlider::ShowShield(bool isShow, float value, float max) { ShowShare(*sliderShield, isShow, value, max); }

}  // namespace game
