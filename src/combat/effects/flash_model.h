#pragma once

#include "foundation/prelude.h"

namespace engine {
class Renderer;
}

namespace game {

/// Makes a model blink between its own colour and another for a while. Its owner calls `Update` once a frame.
class FlashModel {
public:
    /// One way takes `flashTime` seconds, and the blinking ends after `stopTime`.
    FlashModel(Ref<Renderer> img, Color colorChange, float flashTime, float stopTime);

    /// While it is blinking, this only prolongs it.
    void OpenFlash();
    void CloseFlash();
    void Update();
    void ChangeDirFlag() { dirFlag = -dirFlag; }
    void ResetLerpTime() { _curFlashLerpTime = 0; }

private:
    Color _colorPrimitive;
    Color _colorChange;
    Ref<Renderer> _img;
    int dirFlag = 1;  ///< 1 towards `_colorChange`, -1 back.
    bool _isNeedFlash = false;
    float _flashTime;
    float _curFlashLerpTime = 0;
    float _time = 0;
    float _stopTime;
};

}  // namespace game
