/*
 * Helpers for button listeners, a renderer's materials, the search for a child object, and text
 * replacement. The material functions read the renderer's list, change a copy, and write it back
 * only if it differs. They compare materials by asset name.
 */
#include "foundation/util/method_extend.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/widgets/button.h"
#include "foundation/audio/audio_manager.h"

namespace game::inline MethodExtend {

namespace {

// Two separate materials of the same name count as the same, and empty slots never match. The
// result refers to the caller's material, so it must not outlive it.
auto NamedLike(const Shared<Material>& material) {
    return [&material](const Shared<Material>& other) { return other && other->AssetName() == material->AssetName(); };
}

void AppendIfNew(Renderer& renderer, std::vector<Shared<Material>> materials, const Shared<Material>& material) {
    if (std::ranges::any_of(materials, NamedLike(material))) return;
    materials.push_back(material);
    renderer.SetSharedMaterials(std::move(materials));
}

}  // namespace

void SetListener(Ref<Button> btn, Action<> action, int soundName) {
    // A button has one listener at a time: setting it drops all the earlier ones.
    RemoveListener(btn);
    btn->onClick += [action, soundName] {
        action();
        // The sound follows the action; 0 means no sound.
        if (soundName != 0) AudioManager::Instance().PlaySounds(soundName, false);
    };
}

void RemoveListener(Ref<Button> btn) { btn->onClick.Clear(); }

void AddSharedMaterial(Ref<Renderer> renderer, const Shared<Material>& material) {
    if (material) AppendIfNew(*renderer, renderer->SharedMaterials(), material);
}

void RemoveSharedMaterial(Ref<Renderer> renderer, const Shared<Material>& material) {
    if (!material) return;
    std::vector<Shared<Material>> materials = renderer->SharedMaterials();
    if (std::erase_if(materials, NamedLike(material)) > 0) renderer->SetSharedMaterials(std::move(materials));
}

void AddMaterial(Ref<Renderer> renderer, const Shared<Material>& material) {
    // Unlike `AddSharedMaterial`, it starts from the renderer's own materials.
    if (material) AppendIfNew(*renderer, renderer->OwnMaterials(), material);
}

// Tests all direct children before going deeper, and never tests `go` itself. Below that it
// finishes one child's branch before the next, so a match at A/C/X is found before one at B/X.
Ref<SceneObject> FindChild(Ref<SceneObject> go, const std::function<bool(SceneObject&)>& matches) {
    if (!go) return nullptr;
    const std::vector<Ref<SceneObject>> children = go->Children();
    for (const Ref<SceneObject>& child : children) {
        if (matches(*child)) return child;
    }
    for (const Ref<SceneObject>& child : children) {
        if (const Ref<SceneObject> found = FindChild(child, matches)) return found;
    }
    return nullptr;
}

Ref<SceneObject> GetChildObjectByName(Ref<SceneObject> go, std::string_view name) {
    return FindChild(go, [name](SceneObject& child) { return child.Name() == name; });
}

std::string ReplaceAll(std::string str, std::string_view o, std::string_view n) {
    while (HasText(str, o)) {
        // Checked only once `o` is found, so a text without it comes back unchanged whatever `n`
        // is.
        if (HasText(n, o)) throw Error(Format("replacing '{0}' by '{1}' would never end", o, n));
        // Repeats because a replacement can form a new match: 'aa' by 'a' turns "aaaa" into "aa"
        // and then "a".
        str = Replace(str, o, n);
    }
    return str;
}

std::string ReplaceAll(std::string str, char o, char n) {
    // One pass is enough for single characters, which cannot combine into a new match.
    std::ranges::replace(str, o, n);
    return str;
}

}  // namespace game::inline MethodExtend
