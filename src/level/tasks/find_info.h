#pragma once

#include "foundation/prelude.h"

namespace game {

/// What follows once the hero has stayed at the target.
NAMED_ENUM(FindAfterType, Default, Bomb);

/// A place that the hero has to reach.
class FindObjectInfo {
public:
    static constexpr const char* kLevelExit = "胜利";  ///< The name of the find that ends a level.
    static constexpr const char* kNoMarker = "null";

    void Describe(Fields& fields);

    /// Whether the marker stays for a second after the report.
    bool MarkerLingers() const { return effectType == 0 || effectType == 5; }
    bool OnEnterHide() const { return !MarkerLingers() && afterType == FindAfterType::Bomb; }
    bool OnEnterInvoke() const { return afterType != FindAfterType::Bomb; }

    std::string name;
    Ref<SceneObject> prefab;    ///< What a weapon find places.
    int levelPropConfigId = 0;  ///< The prop table's row with the point and the distance.
    float triggerTime = 0;      ///< Seconds to stay there.
    std::string effect = kNoMarker;
    int effectType = 0;  ///< Which of the marker's stand effects shows.
    FindAfterType afterType = FindAfterType::Default;
};

/// The targets of a level's find conditions.
class FindInfo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<Shared<FindObjectInfo>> findObjectInfos;
};

}  // namespace game
