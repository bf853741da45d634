#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons/base_singlton.h"
#include "progression/red_points/red_point_path.h"

namespace game {

class RedpointComponent;

/// The tree of red dots. A dotted path is lit while it, or any path below it, is switched on. Nothing of it is saved.
class RedPointManager : public BaseSinglton<RedPointManager> {
public:
    /// A dot's state: its own switch, and how many below it are on.
    struct Node {
        bool SelfActive = false;
        int ChildCount = 0;  ///< The paths at any depth below it that are switched on.
    };

    void Build() override;

    void ActivePoint(const std::string& path) { ActivePoint(path, false); }
    void UnActivePoint(const std::string& path) { DisablePoint(path, false); }
    /// One or the other.
    void SetPoint(const std::string& path, bool on);

    bool CheckPoint(const std::string& path) const { return GetPointCount(path) > 0; }
    /// How many paths are switched on at or below it.
    int GetPointCount(const std::string& path) const;
    static std::optional<std::string> GetParentPath(const std::string& path);

    /// Shows or hides the badge now, and whenever the path is lit or put out.
    void Bind(const std::string& redPointPath, Ref<RedpointComponent> compont);
    void UnBind(const std::string& redPointPath, Ref<RedpointComponent> compont);
    void UpdateBind(const std::string& path, bool b);

private:
    void ActivePoint(const std::string& path, bool fromChild);
    void DisablePoint(const std::string& path, bool fromChild);

    std::map<std::string, Node> m_content;  ///< Only the lit paths.
    std::map<std::string, std::vector<Ref<RedpointComponent>>> m_bind_content;
};

}  // namespace game
