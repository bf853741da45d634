/*
 * Hangs a name and a progress bar over an object, and moves them in every frame once `baseInfo` is
 * set. The bar's value comes from a caller through `Show`, or from the owner's health through
 * `UpdateShowInfo`. The name is switched apart from the bar, as the hero comes near or leaves.
 * Placement is above the owner by `_y`, or below a point on its camera side when `under` is above
 * 0.
 */
#include "screens/battle/bars/object_info_item.h"

#include "combat/entity/base_info.h"
#include "engine/render/camera.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/time/my_time_manager.h"
#include "level/dungeon/global_data.h"
#include "screens/battle/bars/overhead.h"

namespace game {
namespace {

constexpr float kOutlineWidth = 2;
// The time between the loss of the last health and the removal of the bar.
constexpr float kLingerSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(ObjectInfoItem);

void ObjectInfoItem::Awake() {
    overhead::FitToScreen(*Object());
    sliderHP = Object()->At<Slider>("Hp");
    sliderMP = Object()->At<Slider>("Stamina");
    _nameText = Object()->At<Text>("NameText");
    sliderHP->Object()->SetActive(false);
    sliderMP->Object()->SetActive(false);
    // With `isFuben` false the progress bar stays hidden until `InitShow` or `ShowHp`. Otherwise
    // it starts visible and empty, with a blank name.
    if (!GlobalData::Instance().isFuben) return;
    ShowHp();
    sliderHP->SetValue(0);
    isShow = true;
    _nameText->SetText("");
}

void ObjectInfoItem::OnEnable() { _camera = Camera::Main(); }

// Not in `Awake`: the pool takes a new bar in after that, and would keep the canvas's scale and turn.
void ObjectInfoItem::Start() { overhead::AttachBehind(*Object()); }

void ObjectInfoItem::LateUpdate() {
    if (!baseInfo) return;
    const bool visible = overhead::IsNearHero(*baseInfo->Object());
    // `exchange` stores the new state and returns the old, so `IsShow` runs only when the hero
    // crosses the limit. As the field starts true, a bar that begins far from the hero hides its
    // name in its first update. Only the name is switched off, so this check goes on running.
    if (std::exchange(isScreenShow, visible) != visible) IsShow(visible);
    if (!_camera) _camera = Camera::Main();
    if (under > 0 && _camera) return PlaceUnder();
    overhead::Place(*Object(), _camera, *baseInfo->Object(), _y);
}

void ObjectInfoItem::OnDisable() { under = 0; }

void ObjectInfoItem::PlaceUnder() {
    // The camera's forward direction is flattened to the ground, then reversed. A forward of (0,
    // -0.6, 0.8) becomes (0, 0, -1), so an `under` of 2 moves the point 2 units along negative z.
    const Vec3 towardsCamera = -Normalized(WithY(_camera->Object()->Forward(), 0));
    const Vec3 point = overhead::CanvasPoint(*_camera, baseInfo->Object()->Position() + towardsCamera * under);
    SceneObject& name = *_nameText->Object();
    // The height of the name's upper edge above the bar's origin, which holds for a centred pivot.
    // With the name at y 30, 40 high and at scale 1, it is 50; a bar scaled to 0.5 is then lowered
    // by 25, and the edge meets the point.
    const float top = name.LocalPosition().y + RectTransform::Of(name)->Size().y / 2 * name.LocalScale().y;
    Object()->SetLocalPosition({point.x, point.y - top * Object()->LocalScale().y, 0});
}

// The owner's name serves as the key for the translated text.
void ObjectInfoItem::WriteName() { _nameText->SetText(Localised(baseInfo->name)); }

void ObjectInfoItem::Show(float value) {
    sliderHP->SetValue(value);
    WriteName();
}

void ObjectInfoItem::Show(Color color) { _nameText->SetColor(color); }

void ObjectInfoItem::InitShow() {
    sliderHP->SetValue(0);
    ShowHp();
    isShow = true;
    WriteName();
    NameOutline(false);
}

void ObjectInfoItem::ShowHp() { sliderHP->Object()->SetActive(true); }

void ObjectInfoItem::Hide() {
    sliderHP->Object()->SetActive(false);
    isShow = false;
}

void ObjectInfoItem::IsShow(bool b) { _nameText->Object()->SetActive(b); }

// A width of 0 takes the outline away.
void ObjectInfoItem::NameOutline(bool isShow) { _nameText->SetOutline(kBlack, isShow ? kOutlineWidth : 0); }

// Needs an owner whose maximum health isn't 0. At 0 health or less, the object is destroyed after
// the delay and doesn't go back to the pool.
void ObjectInfoItem::UpdateShowInfo() {
    sliderHP->SetValue(baseInfo->Hp() / baseInfo->MaxHp());
    if (baseInfo->Hp() <= 0) MyTimeManager::AddTimeTask(kLingerSeconds, {this, [this] { Object()->Destroy(); }});
}

}  // namespace game
