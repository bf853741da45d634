#pragma once

#include <map>
#include <vector>

#include "engine/scene/engine.h"
#include "engine/widgets/pointer.h"

namespace engine {

struct PointerInput;

/// Follows each pointer from press to release and tells the widgets under it.
class PointerRouter : public System {
public:
    /// After the platform's input.
    int Order() const override { return 100; }
    void BeginFrame() override;

    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabled() const { return enabled; }

private:
    /// A pointer that is down, and what it pressed.
    struct Pointer {
        PointerData data;
        bool down = false;
        Ref<SceneObject> pressHit;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> dragged;
        std::vector<Ref<SceneObject>> hovered;
    };

    void Handle(const PointerInput& input);
    static void Hover(Pointer& pointer, Ref<SceneObject> object);
    static void Press(Pointer& pointer);
    static void Move(Pointer& pointer);
    static void BeginDrag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    std::map<int, Pointer> pointers;
    bool enabled = true;
};

}  // namespace engine
