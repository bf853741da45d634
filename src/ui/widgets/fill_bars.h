#pragma once

#include "foundation/prelude.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// Eases an image's fill towards an aim, while its owner calls `Update` each frame.
class FillAmountLerpImg {
public:
    /// With `useWaitTime` it sets off half a second late.
    FillAmountLerpImg(Ref<Image> img, float lerpTime, bool useWaitTime)
        : _img(img), _lerpTime(lerpTime), _useWaitTime(useWaitTime) {}

    void OpenLerp(float aimFillAmount);
    void CloseLerp() { _isNeedLerp = false; }
    void ResetCurLerpTime() { _curLerpTime = _waitLerpTime = 0; }
    void Update();

private:
    static constexpr float WAIT_TO_LERP_TIME = 0.5f;

    Ref<Image> _img;
    float _lerpTime;
    bool _useWaitTime;
    float _curLerpTime = 0;
    float _waitLerpTime = 0;
    bool _isNeedLerp = false;
    float _aimFillAmount = 1;
};

/// A bar that shows its fill by its width, which never falls below `lockWidth`.
class FilledHorizontalImgBar {
public:
    FilledHorizontalImgBar(Ref<Image> img, float width, float lockWidth);

    void SetFillAmount(float per);
    float FillAmount() const;
    Ref<Image> Img() const { return _img; }
    Ref<engine::RectTransform> RectTransform() const { return _rectTransform; }

private:
    Ref<engine::RectTransform> _rectTransform;
    Ref<Image> _img;
    float _validWidth;
    float _lockWidth;
};

}  // namespace game
