#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "foundation/prelude.h"

namespace game {

/// A button that plays the click sound by itself.
class BT : public Button {
public:
    void OnPointerClick(const PointerData& data) override;
};

/// Switches a button off for a moment after each click.
class OnClickButton : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDisable() override;
    void OnClick();
    Task RestAndRecover();

    Ref<Button> btn;    ///< Its object's own, unless given.
    float time = 0.5f;  ///< Scaled seconds.
    bool resting = false;
};

/// A button whose state tints every graphic at and below it.
class MultiImageButton : public Button {
public:
    const std::vector<Ref<Graphic>>& Graphics();

protected:
    void DoStateTransition(State state, bool instant) override;

private:
    std::optional<std::vector<Ref<Graphic>>> m_graphics;
};

/// A toggle whose check mark is made of every graphic at and below its check graphic.
class MultiImageToggle : public Toggle {
public:
    const std::vector<Ref<Graphic>>& OnGraphics();
    /// Those at and below the target graphic.
    const std::vector<Ref<Graphic>>& OffGraphics();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(bool on);

    std::optional<std::vector<Ref<Graphic>>> _onGraphics;
    std::optional<std::vector<Ref<Graphic>>> _offGraphics;
};

}  // namespace game
