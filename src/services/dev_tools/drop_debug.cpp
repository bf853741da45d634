/*
 * Logs physics objects that have moved, are awake or share a position. Awake gathers the colliders
 * and bodies once, Recodr notes positions from them, and LogDyam compares against those notes, so
 * they must run in that order. _FindOverride needs none of this state and works on the caller's
 * list.
 */
#include "services/dev_tools/drop_debug.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace game {

namespace {
constexpr float kFarMove = 5;
}

REGISTER_COMPONENT(DropDebug);

void DropDebug::Awake() {
    instance = this;
    allColldier = Object()->GetComponentsInChildren<Collider>();
    Rigidbodys = Object()->GetComponentsInChildren<RigidBody>();
    Log::Info(Format("allColldier:{0}", Count(allColldier)));
}

void DropDebug::Recodr() {
    postions.clear();
    for (const Ref<Collider>& collider : instance->allColldier) {
        if (!collider) continue;
        const Ref<SceneObject> object = collider->Object();
        const auto isIt = [&](const auto& noted) { return noted.first == object; };
        if (std::ranges::none_of(postions, isIt)) postions.emplace_back(object, object->Position());
    }
}

void DropDebug::LogDyam() {
    // Objects that are gone or moved less than 5 lose their note until Recodr runs again; the rest
    // are logged.
    std::erase_if(postions, [](const auto& noted) {
        return !noted.first || Distance(noted.first->Position(), noted.second) < kFarMove;
    });
    for (const auto& [object, position] : postions) Log::Info(object->Name());
    for (const Ref<RigidBody>& body : instance->Rigidbodys) {
        if (body && !body->IsSleeping()) Log::Info(body->Object()->Name());
    }
}

void DropDebug::_FindOverride(Ref<SceneObject> go, std::vector<Ref<SceneObject>>& list) {
    if (go->GetComponent<RigidBody>()) {
        // Comparing before adding keeps a body from matching itself. Three bodies at one spot give
        // three lines: one for the second, two for the third.
        for (const Ref<SceneObject>& earlier : list) {
            if (earlier->Position() == go->Position()) Log::Info(go->Name());
        }
        list.push_back(go);
    }
    for (const Ref<SceneObject>& child : go->Children()) _FindOverride(child, list);
}

}  // namespace game
