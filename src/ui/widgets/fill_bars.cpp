/*
 * Shows a fill in two ways: one class eases an image's fill amount over time, the other sets a
 * width at once.
 */
#include "ui/widgets/fill_bars.h"

#include "engine/widgets/image.h"

namespace game {

void FillAmountLerpImg::OpenLerp(float aimFillAmount) {
    // Repeating the same aim does not restart the clock, so this may be called each frame.
    if (_isNeedLerp && _aimFillAmount == aimFillAmount) return;
    _aimFillAmount = aimFillAmount;
    ResetCurLerpTime();
    _isNeedLerp = true;
}

void FillAmountLerpImg::Update() {
    if (!_isNeedLerp) return;
    if (_useWaitTime) {
        _waitLerpTime += Time::Delta();
        if (_waitLerpTime <= WAIT_TO_LERP_TIME) return;
    }
    _curLerpTime += Time::Delta();
    const float progress = _curLerpTime < _lerpTime ? _curLerpTime / _lerpTime : 1;
    _img->SetFillAmount(Lerp(_img->FillAmount(), _aimFillAmount, progress));
}

FilledHorizontalImgBar::FilledHorizontalImgBar(Ref<Image> img, float width, float lockWidth)
    : _rectTransform(img->Rectangle()), _img(img), _validWidth(width - lockWidth), _lockWidth(lockWidth) {}

void FilledHorizontalImgBar::SetFillAmount(float per) {
    // With width 100 and `lockWidth` 20, a fill of 0.5 gives 20 + 0.5 * 80 = 60, which
    // `FillAmount` turns back into 0.5.
    _rectTransform->SetSize(kHorizontal, _lockWidth + Clamp01(per) * _validWidth);
}

float FilledHorizontalImgBar::FillAmount() const { return (_rectTransform->Width() - _lockWidth) / _validWidth; }

}  // namespace game
