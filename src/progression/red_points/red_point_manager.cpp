/*
 * Keeps red dots as counts under dotted paths and tells the bound badges when a path lights up or
 * goes out. Switching a path on or off climbs through its parents and changes each `ChildCount` by
 * one. Repeating a switch stops before the climb, which keeps those counts exact. A node that
 * falls to zero is erased, so a path without a node is unlit.
 */
#include "progression/red_points/red_point_manager.h"

#include "progression/red_points/redpoint_component.h"

namespace game {

void RedPointManager::Build() { Object()->KeepAcrossScenes(); }

void RedPointManager::SetPoint(const std::string& path, bool on) {
    if (on) {
        ActivePoint(path);
    } else {
        UnActivePoint(path);
    }
}

int RedPointManager::GetPointCount(const std::string& path) const {
    const auto found = m_content.find(path);
    return found == m_content.end() ? 0 : found->second.ChildCount + (found->second.SelfActive ? 1 : 0);
}

std::optional<std::string> RedPointManager::GetParentPath(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    // "Main.Achi.0" gives "Main.Achi", while "Main" has no parent and ends the climb.
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    return path.substr(0, dot);
}

void RedPointManager::ActivePoint(const std::string& path, bool fromChild) {
    if (path.empty()) return;
    // Must be read before the node changes, so that badges hear only of the step from unlit to
    // lit.
    const bool wasLit = CheckPoint(path);
    Node& node = m_content[path];
    if (fromChild) {
        ++node.ChildCount;
    } else if (std::exchange(node.SelfActive, true)) {
        return;
    }
    if (const auto parent = GetParentPath(path)) ActivePoint(*parent, true);
    if (!wasLit) UpdateBind(path, true);
}

void RedPointManager::DisablePoint(const std::string& path, bool fromChild) {
    // An unlit path has no node, so this check also protects the `at` below.
    if (!CheckPoint(path)) return;
    Node& node = m_content.at(path);
    if (fromChild) {
        --node.ChildCount;
    } else if (!std::exchange(node.SelfActive, false)) {
        return;
    }
    if (!CheckPoint(path)) {
        // `node` refers into the map and must not be used after this.
        m_content.erase(path);
        UpdateBind(path, false);
    }
    if (const auto parent = GetParentPath(path)) DisablePoint(*parent, true);
}

void RedPointManager::Bind(const std::string& redPointPath, Ref<RedpointComponent> compont) {
    if (redPointPath.empty() || !compont) return;
    auto& badges = m_bind_content[redPointPath];
    if (Contains(badges, compont)) return;
    // A pattern badge does not know which paths it was bound to, so it is still listed when it has been destroyed.
    std::erase_if(badges, [](const Ref<RedpointComponent>& badge) { return !badge; });
    badges.push_back(compont);
    compont->UpdateState(CheckPoint(redPointPath));
}

void RedPointManager::UnBind(const std::string& redPointPath, Ref<RedpointComponent> compont) {
    const auto found = m_bind_content.find(redPointPath);
    if (!compont || found == m_bind_content.end()) return;
    std::erase(found->second, compont);
    if (found->second.empty()) m_bind_content.erase(found);
}

void RedPointManager::UpdateBind(const std::string& path, bool b) {
    const auto found = m_bind_content.find(path);
    if (found == m_bind_content.end()) return;
    // The loop runs over a copy, so a badge that binds or unbinds during `UpdateState` cannot
    // invalidate it.
    const std::vector<Ref<RedpointComponent>> badges = found->second;
    for (const Ref<RedpointComponent>& badge : badges) {
        if (badge) badge->UpdateState(b);
    }
}

}  // namespace game
