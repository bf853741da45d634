/*
 * Looks windows up through copies of the lists, so dropping destroyed ones from a result leaves
 * the map as it was.
 */
#include "ui/windows/window_registry.h"

namespace game {

bool WindowRegistry::Remove(Ref<UIWindowBase> ui) {
    // The list is found by the object's present name, so a window renamed after `Add` would be
    // missed.
    Windows* windows = byName.Find(ui->Object()->Name());
    return windows && RemoveFirst(*windows, ui);
}

Ref<UIWindowBase> WindowRegistry::Latest(const std::string& name) const {
    const Windows windows = Named(name);
    // `Add` appends, so the last one still alive is the newest.
    return windows.empty() ? nullptr : windows.back();
}

WindowRegistry::Windows WindowRegistry::Named(const std::string& name) const {
    Windows windows = byName.ValueOr(name);
    std::erase(windows, nullptr);
    return windows;
}

WindowRegistry::Windows WindowRegistry::All() const {
    Windows all;
    for (const auto& [name, windows] : byName) all.insert(all.end(), windows.begin(), windows.end());
    std::erase(all, nullptr);
    return all;
}

}  // namespace game
