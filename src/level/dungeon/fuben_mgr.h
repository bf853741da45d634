#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
}

namespace game {

/// The panel from which a dungeon is started.
class FubenMgr : public Component {
public:
    void Describe(Fields& fields) override;

    void Show() { fubenPopup->SetActive(true); }
    void Hide() { fubenPopup->SetActive(false); }
    /// Starts dungeon 1 to 4, without the loading scene.
    void LoadScene(int fubenIndex);

private:
    void Awake() override;

    Ref<SceneObject> fubenPopup;
    Ref<Button> fBtn_1, fBtn_2, fBtn_3, fBtn_4;
    Ref<Button> closeBtn;
};

}  // namespace game
