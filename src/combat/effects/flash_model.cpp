/*
 * Blends a material's colour to and fro between the one it had at construction and a second one.
 * Update runs two clocks, one for the current leg and one for the whole run, and CloseFlash puts
 * the first colour back.
 */
#include "combat/effects/flash_model.h"

#include "engine/render/renderer.h"

namespace game {

FlashModel::FlashModel(Ref<Renderer> img, Color colorChange, float flashTime, float stopTime)
    : _colorPrimitive(img->OwnMaterial()->GetColor()),
      _colorChange(colorChange),
      _img(img),
      _flashTime(flashTime),
      _stopTime(stopTime) {}

void FlashModel::OpenFlash() {
    _time = 0;
    if (std::exchange(_isNeedFlash, true)) return;
    _img->OwnMaterial()->SetColor(_colorPrimitive);
    ResetLerpTime();
}

void FlashModel::CloseFlash() {
    if (std::exchange(_isNeedFlash, false) && _img) _img->OwnMaterial()->SetColor(_colorPrimitive);
}

void FlashModel::Update() {
    if (!_isNeedFlash || !_img) return;
    _time += Time::Delta();
    _curFlashLerpTime += Time::Delta();

    const float t = _flashTime > 0 ? Clamp01(_curFlashLerpTime / _flashTime) : 1;
    const Shared<Material> material = _img->OwnMaterial();
    // The blend starts from the colour already reached, so it closes in faster than linearly; at t
    // = 1 it lands exactly on its target.
    material->SetColor(Lerp(material->GetColor(), dirFlag == 1 ? _colorChange : _colorPrimitive, t));
    if (t == 1) {
        ResetLerpTime();
        ChangeDirFlag();
    }
    if (_time >= _stopTime) CloseFlash();
}

}  // namespace game
