#pragma once

#include "foundation/prelude.h"

namespace engine {
class Graphic;
}

namespace game {

/// Swings a graphic's colour between two, while its owner calls `Update` each frame.
class ColorFlash {
public:
    /// `flashTime` is the seconds of one swing.
    ColorFlash(Ref<Graphic> graphic, Color colorPrimitive, Color colorChange, float flashTime)
        : graphic(graphic), _colorPrimitive(colorPrimitive), _colorChange(colorChange), _flashTime(flashTime) {}

    // Each starts from, or returns to, the first colour.
    void OpenFlash();
    void CloseFlash();
    void Update();
    void ChangeDirFlag() { dirFlag = -dirFlag; }
    void ResetLerpTime() { _curFlashLerpTime = 0; }

private:
    Ref<Graphic> graphic;
    Color _colorPrimitive;
    Color _colorChange;
    float _flashTime;
    int dirFlag = 1;  ///< 1 on the way to the second colour.
    bool _isNeedFlash = false;
    float _curFlashLerpTime = 0;
};

using FlashImg = ColorFlash;
using FlashTxt = ColorFlash;

}  // namespace game
