/*
 * Keeps a pooled bar in step with one fighter. The owner sets `baseInfo` and calls `InitInfo`,
 * which subscribes to `HpAction` and draws once; from then on health changes redraw the bar and
 * `LateUpdate` moves it. `HideInfo` ends the subscription and gives the bar back. `isShow` gates
 * both the redraw and the movement.
 */
#include "screens/battle/bars/figure_info_item.h"

#include "combat/entity/base_info.h"
#include "engine/render/camera.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/pools/object_pool.h"
#include "foundation/types/object_type.h"
#include "screens/battle/bars/overhead.h"

namespace game {

REGISTER_COMPONENT(FigureInfoItem);

void FigureInfoItem::Awake() {
    sliderHP = Object()->At<Slider>("Hp");
    sliderMP = Object()->At<Slider>("Stamina");
    sliderShield = Object()->At<Slider>("Shield");
    _nameText = Object()->At<Text>("NameText");
    _hpText = Object()->At<Text>("HpText");
    // The charge bar stays off until a caller asks for it with `ShowMpSlider(true)`.
    ShowMpSlider(false);
    overhead::FitToScreen(*Object());
}

// Runs at each activation, so a bar reused from the pool looks up the main camera of that moment.
void FigureInfoItem::OnEnable() { camera = Camera::Main(); }

void FigureInfoItem::LateUpdate() {
    if (isShow) UpdatePosition();
}

// `baseInfo` must be set, as it is used at once. `isShow` is raised first because `UpdateShowInfo`
// returns early without it. Removing the handler before adding it leaves one subscription however
// often this is called for the same owner.
void FigureInfoItem::InitInfo(Color color, bool nameShow) {
    isShow = true;
    // The hero binds its bar anew in every level.
    baseInfo->HpAction -= {this, &FigureInfoItem::UpdateShowInfo};
    baseInfo->HpAction += {this, &FigureInfoItem::UpdateShowInfo};
    UpdateShowInfo();
    _nameText->SetColor(color);
    if (nameShow) _nameText->SetText(Localised(baseInfo->name));
    Object()->SetLocalRotation({});
    ShowAndHide(false);
}

void FigureInfoItem::UpdateShowInfo() {
    if (!isShow) return;
    const float hp = baseInfo->Hp();
    const float percent = hp / baseInfo->MaxHp();
    // A maximum of 0 gives infinity, or NaN when health is 0 too. Either is logged, and the slider
    // and text keep their last values.
    if (!std::isfinite(percent)) {
        return Log::Error(
            Format("FigureInfoItem::玩家血量异常: hp:{0}, maxHP:{1}, percent:{2}", hp, baseInfo->MaxHp(), percent));
    }
    sliderHP->SetValue(percent);
    _hpText->SetText(ToText(hp, "0"));
}

void FigureInfoItem::HideInfo() {
    // Without this, the former owner's health changes would still reach the bar after its return
    // to the pool. `baseInfo` itself is kept, so it is `isShow` that stops the following.
    if (baseInfo) baseInfo->HpAction -= {this, &FigureInfoItem::UpdateShowInfo};
    ObjectPool::Instance().SetObject(EnumName(ObjectType::EntityInfo), Object());
    isShow = false;
}

void FigureInfoItem::UpdatePosition() {
    if (!camera) camera = Camera::Main();  // The hero's bar outlives each level's camera.
    // Without a camera or an owner the bar stays where it was.
    if (!camera || !baseInfo) return;
    Object()->SetLocalPosition(overhead::CanvasPoint(*camera, *baseInfo->Object(), baseInfo->figureInfoYOffset));
}

// Hiding also switches the charge bar off, but showing doesn't bring it back; the caller must do
// that. The shield bar isn't touched. The position is updated at once, without waiting for
// `LateUpdate`.
void FigureInfoItem::IsShow(bool b) {
    isShow = b;
    ShowHpSlider(b);
    ShowName(b);
    if (!b) ShowMpSlider(false);
    UpdatePosition();
}

// Redraws no health itself; that takes a call of `UpdateShowInfo` or the next health change.
void FigureInfoItem::PlayerShow() {
    isShow = true;
    ShowAndHide(false);
}

void FigureInfoItem::ShowName(bool show) { _nameText->Object()->SetActive(show); }

void FigureInfoItem::ShowHpSlider(bool b) { sliderHP->Object()->SetActive(b); }

void FigureInfoItem::ShowMpSlider(bool f) { sliderMP->Object()->SetActive(f); }

// Takes a finished share, as `UptateShield` does; only health is divided by its maximum here.
void FigureInfoItem::SetMpValue(float v) { sliderMP->SetValue(v); }

void FigureInfoItem::ShowAndHide(bool isBool) { sliderShield->Object()->SetActive(isBool); }

void FigureInfoItem::UptateShield(float value) { sliderShield->SetValue(value); }

}  // namespace game
