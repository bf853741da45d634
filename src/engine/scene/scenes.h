#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Template;

/// A scene on its way in. It is read at the start of the next frame; once activated, it replaces the present scene at
/// the end of a frame, so the code that asked for it always finishes first.
class SceneLoad : public SharedObject {
public:
    bool IsLoaded() const { return loaded; }
    bool Succeeded() const { return static_cast<bool>(scene); }
    /// It has become the active scene, or failed.
    bool IsDone() const { return done; }
    void Activate() { activated = true; }

    /// When reading has ended, well or badly.
    Event<> onLoaded;

private:
    friend class SceneLoader;

    std::string address;
    Shared<Template> scene;
    bool loaded = false;
    bool activated = false;
    bool done = false;
};

/// The active scene. A scene is a template whose children become the roots.
namespace Scenes {

/// Loads a scene by its address, or by its name if it lies in "Scenes/", and activates it. That destroys every root
/// that is not marked `KeepAcrossScenes`.
Shared<SceneLoad> Load(std::string_view nameOrAddress);
/// The same, but it waits for `Activate`.
Shared<SceneLoad> Prepare(std::string_view nameOrAddress);

/// The last piece of the scene's address; "" before the first load.
const std::string& ActiveName();
/// Raised after a new scene's creation callbacks, with its name.
Event<std::string>& OnActivated();
/// A scene has been asked for and activated, and replaces the present one at the end of this frame or the next.
bool IsChanging();

std::vector<Ref<SceneObject>> Roots();
/// The first active object with that name, or at the end of that path of names.
Ref<SceneObject> Find(std::string_view nameOrPath);
std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag);
/// The number of scene objects in memory, templates aside.
int ObjectCount();

template <class T>
std::vector<Ref<T>> FindComponents(Among among = Among::Active) {
    std::vector<Ref<T>> found;
    for (const Ref<SceneObject>& root : Roots()) {
        if (among == Among::Active && !root->IsActive()) continue;
        for (const Ref<T>& component : root->GetComponentsInChildren<T>(among)) found.push_back(component);
    }
    return found;
}

template <class T>
Ref<T> FindComponent(Among among = Among::Active) {
    for (const Ref<SceneObject>& root : Roots()) {
        if (among == Among::Active && !root->IsActive()) continue;
        if (const Ref<T> found = root->GetComponentInChildren<T>(among)) return found;
    }
    return nullptr;
}

}  // namespace Scenes

}  // namespace engine
