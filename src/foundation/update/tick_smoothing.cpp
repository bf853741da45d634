/*
 * Shows followed objects gliding between logic steps without changing where the game logic finds
 * them. `Record` notes each object's place after a step, `Draw` moves it to a point between the
 * last two places just before rendering, and `Restore` returns it right after. The two system
 * orders, one below and one above the renderer's, keep that sequence.
 */
#include "foundation/update/tick_smoothing.h"

#include "engine/render/render_system.h"
#include "foundation/update/update_manager.h"

namespace game {

namespace {

/// A step longer than this is a leap (a placement, the runway's jump back), drawn at once.
constexpr float kLongestGlide = 10;

/// Puts back what `TickSmoothing` moved, right after the frame is drawn.
class TickSmoothingRestore : public System {
public:
    int Order() const override { return RenderSystem::kOrder + 1; }
    void Draw() override { TickSmoothing::Get().Restore(); }
};

}  // namespace

// Brings in the restoring system together with this one, since every `Draw` relies on a `Restore`
// after it.
TickSmoothing::TickSmoothing() { Engine::Get<TickSmoothingRestore>(); }

int TickSmoothing::Order() const { return RenderSystem::kOrder - 1; }

void TickSmoothing::Follow(Ref<SceneObject> object) {
    std::vector<Followed>& list = Get().followed;
    // Following an object again keeps its entry and the steps already recorded.
    if (std::ranges::none_of(list, [&](const Followed& entry) { return entry.object == object; })) {
        list.push_back({.object = object});
    }
}

void TickSmoothing::Record() {
    std::erase_if(followed, [](const Followed& entry) { return !entry.object; });
    for (Followed& entry : followed) {
        entry.previous = entry.latest;
        entry.latest = PlacementOf(*entry.object);
        // Until two steps are recorded, `previous` is not a real place, so `Draw` waits for 2.
        if (entry.steps < 2) ++entry.steps;
    }
}

void TickSmoothing::Draw() {
    const Ref<UpdateManager> updates = UpdateManager::Existing();
    if (!updates) return;
    const float fraction = updates->StepFraction();
    for (Followed& entry : followed) {
        if (!entry.object || entry.steps < 2 || !entry.object->IsActive()) continue;
        // A difference means that something else moved the object after the step; it is then drawn
        // where it was put.
        if (PlacementOf(*entry.object) != entry.latest) continue;
        if (Distance(entry.previous.position, entry.latest.position) > kLongestGlide) continue;
        // From x = 1 to x = 2 at a fraction of 0.25 it is drawn at 1.25, so the picture trails the
        // logic by up to one step.
        entry.object->PlaceForDrawing(Lerp(entry.previous.position, entry.latest.position, fraction),
                                      Slerp(entry.previous.rotation, entry.latest.rotation, fraction));
        entry.isMoved = true;
    }
}

void TickSmoothing::Restore() {
    for (Followed& entry : followed) {
        // The flag is cleared first, even if the object has gone since it was drawn.
        if (!std::exchange(entry.isMoved, false) || !entry.object) continue;
        entry.object->PlaceForDrawing(entry.latest.position, entry.latest.rotation);
    }
}

}  // namespace game
