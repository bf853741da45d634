#pragma once

#include "engine/scene/named_calls.h"
#include "engine/widgets/selectable.h"

namespace engine {

/// Pressed by a click or a submit event. In a template `onClick: "@/Class.Method"` adds one and binds it.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;

    /// Makes the template's calls, then the listeners', if it responds.
    void Press();

    bool Handles(Gesture gesture) const override;
    void OnPointerClick(const PointerData&) override { Press(); }
    void OnSubmit(const PointerData&) override { Press(); }

    /// Clearing it leaves the template's calls.
    Event<> onClick;

private:
    NamedCalls boundCalls;
};

}  // namespace engine
