/*
 * Keeps a list of Animated components and advances it in each animation pass. A component joins
 * through OnEnable, and the system drops it at the end of a pass that finds it disabled or gone.
 */
#include "engine/animation/animated.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace engine {

/// Advances the enabled `Animated` components.
class AnimationSystem : public System {
public:
    int Order() const override { return kAfterTweens; }

    void Add(Animated& component) {
        // Disabling and enabling again between two passes must not list a component twice, or it
        // would advance at double speed.
        if (!std::exchange(component.listed, true)) components.emplace_back(component);
    }

    void Animate() override {
        // A clip may enable more of them, and those must be posed in this same frame.
        for (std::size_t i = 0; i < components.size(); ++i) {
            Animated* component = components[i].Get();
            if (!component || !component->IsActiveAndEnabled() || component->paused) continue;
            const float seconds = component->unscaled ? Time::UnscaledDelta() : Time::Delta();
            Guard("animation", [&] { component->Animate(seconds); });
        }
        // The assignment in the test is intended: it clears listed on a dropped component, so that
        // its next OnEnable can add it again.
        std::erase_if(components, [](const Ref<Animated>& component) {
            return !component || !(component->listed = component->IsActiveAndEnabled());
        });
    }

private:
    static constexpr int kAfterTweens = 1;

    std::vector<Ref<Animated>> components;
};

void Animated::Describe(Fields& fields) { fields("unscaled", unscaled); }

void Animated::OnEnable() { Engine::Get<AnimationSystem>().Add(*this); }

}  // namespace engine
