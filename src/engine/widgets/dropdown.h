#pragma once

#include <string>
#include <vector>

#include "engine/scene/named_calls.h"
#include "engine/widgets/selectable.h"

namespace engine {

class Text;
class Toggle;

/// Shows the chosen option, and on a click a list to choose from, above everything else.
class Dropdown : public Selectable {
public:
    void Describe(Fields& fields) override;

    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int newValue, bool notify = true);
    Ref<Text> CaptionText() const { return captionText; }
    /// Puts the chosen option in the caption; call it after editing the options.
    void RefreshCaption();

    void Show();
    void Hide();
    bool IsOpen() const { return static_cast<bool>(list); }

    bool Handles(Gesture gesture) const override;
    void OnPointerClick(const PointerData&) override { Show(); }
    void OnSubmit(const PointerData&) override { Show(); }

    std::vector<std::string> options;
    Event<int> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// For each option in turn, as the list opens.
    virtual void OnItemCreated(Toggle& /*item*/, Text& /*label*/) {}
    virtual void OnListClosed() {}

private:
    void AddItem(Ref<Toggle> pattern, int index);
    void AddBlocker();
    void KeepListOnScreen();

    int value = 0;
    Ref<Text> captionText;
    Ref<SceneObject> listTemplate;  ///< Inactive, with one toggle that has a text: the pattern of the items.
    NamedCalls boundCalls;
    Ref<SceneObject> list;
};

}  // namespace engine
