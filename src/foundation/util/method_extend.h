#pragma once

#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/audio/sound_ids.h"
#include "foundation/prelude.h"

namespace engine {
class Button;
class Material;
class Renderer;
}  // namespace engine

namespace game {

/// Operations that the engine's types and the standard containers lack. Game code calls them without the prefix.
inline namespace MethodExtend {

// Buttons

inline constexpr int kNoSound = 0;

/// Makes `action`, followed by that sound, the only listener of the button.
void SetListener(Ref<Button> btn, Action<> action, int soundName = sound::kClick);
void RemoveListener(Ref<Button> btn);

// Materials are compared by name, and nothing as a material does nothing.

void AddSharedMaterial(Ref<Renderer> renderer, const Shared<Material>& material);
void RemoveSharedMaterial(Ref<Renderer> renderer, const Shared<Material>& material);
/// Adds to the renderer's own copies.
void AddMaterial(Ref<Renderer> renderer, const Shared<Material>& material);

// Objects. A search looks at all of an object's children, active or not, before it looks below any of them.

/// The first descendant that `matches`.
Ref<SceneObject> FindChild(Ref<SceneObject> go, const std::function<bool(SceneObject&)>& matches);
Ref<SceneObject> GetChildObjectByName(Ref<SceneObject> go, std::string_view name);

template <class T>
Ref<T> GetChildComponentByName(Ref<SceneObject> go, std::string_view name) {
    const Ref<SceneObject> found =
        FindChild(go, [name](SceneObject& child) { return child.Name() == name && child.GetComponent<T>(); });
    return found ? found->GetComponent<T>() : nullptr;
}

/// Appends the `T` of every descendant that has one.
template <class T>
void GetAllChildComponentByName(Ref<SceneObject> go, std::vector<Ref<T>>& list) {
    FindChild(go, [&list](SceneObject& child) {
        if (const Ref<T> component = child.GetComponent<T>()) list.push_back(component);
        return false;
    });
}

template <class T>
Ref<T> GetOrAddComponent(Ref<SceneObject> go) {
    return go->GetOrAddComponent<T>();
}

/// Destroys the first `T`, or all of them. Returns whether there was one.
template <class T>
bool RemoveComponent(Ref<SceneObject> go, bool all = false) {
    const std::vector<Ref<T>> components = go->GetComponents<T>();
    for (const Ref<T>& component : components) {
        component->DestroyComponent();
        if (!all) break;
    }
    return !components.empty();
}

// Lists and texts

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const Shared<std::vector<T>>& list) {
    return !list || list->empty();
}

template <class T>
bool IsNullOrEmpty(const std::optional<std::vector<T>>& list) {
    return !list || list->empty();
}

template <class T>
void AddNoRepeat(std::vector<T>& list, const std::type_identity_t<T>& value) {
    if (!Contains(list, value)) list.push_back(value);
}

/// -1 if nothing matches.
template <class T, class Predicate>
int FindIndex(const std::vector<T>& list, Predicate matches) {
    const auto found = std::find_if(list.begin(), list.end(), matches);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// `T()` if nothing matches.
template <class T, class Predicate>
T Find(const std::vector<T>& list, Predicate matches) {
    const int index = FindIndex(list, matches);
    return index < 0 ? T() : list.at(index);
}

template <class T>
T Sum(const std::vector<T>& numbers) {
    return std::accumulate(numbers.begin(), numbers.end(), T());
}

/// Replaces again and again until no `o` is left. Throws where that would never end because `n` holds `o`.
std::string ReplaceAll(std::string str, std::string_view o, std::string_view n);
std::string ReplaceAll(std::string str, char o, char n);

}  // namespace MethodExtend

}  // namespace game
