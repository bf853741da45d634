/*
 * Carries a scene from a request to its place as the active one. Begin queues a SceneLoad,
 * BeginFrame reads its template, and EndFrame swaps it in once it is both read and activated, so a
 * prepared load can stay queued for many frames. The functions in Scenes pass requests to the
 * SceneLoader system and search the trees under the world's roots.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Visits the active objects depth first until `visit` returns true.
bool WalkActive(const std::vector<Ref<SceneObject>>& objects, const std::function<bool(SceneObject&)>& visit) {
    // An inactive object cuts off its whole subtree, and the first true from `visit` ends the walk
    // at every level.
    return std::ranges::any_of(objects, [&](const Ref<SceneObject>& object) {
        return object->IsActive() && (visit(*object) || WalkActive(object->Children(), visit));
    });
}

int CountTrees(const std::vector<Ref<SceneObject>>& objects) {
    int count = 0;
    for (const Ref<SceneObject>& object : objects) count += 1 + CountTrees(object->Children());
    return count;
}

}  // namespace

Shared<SceneLoad> SceneLoader::Begin(std::string_view nameOrAddress) {
    const auto load = MakeShared<SceneLoad>();
    // "Level1" becomes "Scenes/Level1", while "Maps/Level1" is taken as it stands.
    load->address = HasText(nameOrAddress, "/") ? std::string(nameOrAddress) : Format("Scenes/{0}", nameOrAddress);
    loads.push_back(load);
    return load;
}

void SceneLoader::BeginFrame() {
    // Walks a copy, because a listener of onLoaded may ask for another scene and so grow `loads`.
    // That one is read next time.
    for (const Shared<SceneLoad>& load : std::vector(loads)) {
        if (std::exchange(load->loaded, true)) continue;
        Guard("scene load", [&] { load->scene = Assets::Load<Template>(load->address); });
        // Without a template the load is finished, and is dropped below after its listeners have
        // heard.
        load->done = !load->scene;
        Guard("scene load", [&] { load->onLoaded(); });
    }
    std::erase_if(loads, [](const Shared<SceneLoad>& load) { return load->done; });
}

void SceneLoader::EndFrame() {
    // At most one scene is swapped in per call; other ready loads keep their turn.
    const auto ready = std::ranges::find_if(loads, [](const auto& load) { return load->scene && load->activated; });
    if (ready == loads.end()) return;
    const Shared<SceneLoad> load = *ready;
    loads.erase(ready);
    // The name changes between the two scenes: destroy callbacks of the old one still read the old
    // name, and the new components settle under the new one.
    World::Current().ReplaceScene(load->scene->Root(), [&] { activeName = load->scene->AssetName(); });
    load->done = true;
    Guard("scene activation", [&] { onActivated(activeName); });
}

bool SceneLoader::IsChanging() const {
    return std::ranges::any_of(loads, [](const Shared<SceneLoad>& load) { return load->activated && !load->done; });
}

namespace Scenes {

Shared<SceneLoad> Prepare(std::string_view nameOrAddress) { return Engine::Get<SceneLoader>().Begin(nameOrAddress); }

Shared<SceneLoad> Load(std::string_view nameOrAddress) {
    const Shared<SceneLoad> load = Prepare(nameOrAddress);
    load->Activate();
    return load;
}

const std::string& ActiveName() { return Engine::Get<SceneLoader>().activeName; }
Event<std::string>& OnActivated() { return Engine::Get<SceneLoader>().onActivated; }
bool IsChanging() { return Engine::Get<SceneLoader>().IsChanging(); }

std::vector<Ref<SceneObject>> Roots() {
    const std::vector<SceneObject*>& roots = World::Current().sceneRoots;
    return {roots.begin(), roots.end()};
}

Ref<SceneObject> Find(std::string_view nameOrPath) {
    // The leading slash makes whole names match: "Title" becomes "/Title", which ends
    // "/Panel/Title" but not "/Panel/SubTitle". A slash given by the caller therefore does not tie
    // the path to a root.
    const std::string ending = nameOrPath.starts_with('/') ? std::string(nameOrPath) : Format("/{0}", nameOrPath);
    Ref<SceneObject> found;
    WalkActive(Roots(), [&](SceneObject& object) {
        if (ending.ends_with(object.Name()) && ("/" + object.Path()).ends_with(ending)) found = object;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindWithTag(std::string_view tag) {
    std::vector<Ref<SceneObject>> found;
    WalkActive(Roots(), [&](SceneObject& object) {
        if (object.Tag() == tag) found.emplace_back(object);
        return false;
    });
    return found;
}

int ObjectCount() { return CountTrees(Roots()); }

}  // namespace Scenes
}  // namespace engine
