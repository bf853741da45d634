/*
 * Eases the graphic's colour to one end, then turns round and restarts the clock, until closed.
 */
#include "ui/widgets/color_flash.h"

#include "engine/widgets/graphic.h"

namespace game {

void ColorFlash::OpenFlash() {
    if (std::exchange(_isNeedFlash, true)) return;
    graphic->SetColor(_colorPrimitive);
    ResetLerpTime();
}

void ColorFlash::CloseFlash() {
    if (std::exchange(_isNeedFlash, false)) graphic->SetColor(_colorPrimitive);
}

void ColorFlash::Update() {
    if (!_isNeedFlash) return;
    _curFlashLerpTime += Time::Delta();
    const float progress = _curFlashLerpTime < _flashTime ? _curFlashLerpTime / _flashTime : 1;
    // The blend starts from the colour shown now, not from the swing's first one, so the change is
    // not linear in time.
    graphic->SetColor(Lerp(graphic->GetColor(), dirFlag == 1 ? _colorChange : _colorPrimitive, progress));
    if (progress < 1) return;
    ResetLerpTime();
    ChangeDirFlag();
}

}  // namespace game
