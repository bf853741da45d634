#pragma once

#include "combat/entity/base_info.h"

namespace game {

class ObjectInfoItem;

/// The settings of a teleport pad, whose radius is its `sightRange`.
class TeleporterInfo : public BaseInfo {
public:
    void Describe(Fields& fields) override;

    float triggerTime = 0;  ///< Seconds to stand on it.
    Vec3 targetPos{};
};

/// A teleport pad's settings and its progress bar.
class TeleporterEntity : public Component {
public:
    Ref<TeleporterInfo> teleporterInfo;
    Ref<ObjectInfoItem> infoItem;  ///< May arrive a frame late.

private:
    void Start() override;
    void OnDestroy() override;

    void TakeBar(Ref<SceneObject> bar);
};

/// Moves a hero who has stood on the pad long enough. It is then spent until the hero has come back and left again.
/// It knows where the hero is from `PlayerMove` alone.
class GameTeleporter : public Component {
public:
    void Describe(Fields& fields) override { fields("isMapExterior", isMapExterior); }

    bool isMapExterior = false;

private:
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnPlayerMove(Vec3 position);
    void OnEnter();
    void OnLeave();
    void Teleport();

    Ref<TeleporterEntity> teleporterEntity;
    bool isEnterRange = false;
    bool isComplete = false;
    bool isTime = false;  ///< The countdown runs.
    bool isBool = false;  ///< It has just teleported the hero.
    int index = 0;        ///< 1 once the hero has come back to the spent pad.
    float time = 0;
};

}  // namespace game
