#pragma once

#include "foundation/prelude.h"

namespace engine {
class Canvas;
}

namespace game {

/// The graphics quality. As a component it widens the main scene's background, which is 900 wide, on wider screens.
class Resolution : public Component {
public:
    NESTED_ENUM(EMQuality, low = 5, mid = 6, high = 7);

    /// Also puts the frame rate and the logic step back to their usual values.
    static void SetQuality(EMQuality quality);
    static EMQuality GetQuality();
    /// Runs at the frame rate that the device's preferences name.
    static void ApplyFrameRate();

    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<Canvas> canvasMainScene;  ///< The scene's first, unless given.
    Ref<SceneObject> transformBG;
};

}  // namespace game
