#pragma once

#include "foundation/prelude.h"

namespace game {

class JiguangMgr;
class TeleporterEntity;

/// A floor switch. After the hero has stood on it for a second, the camera goes to watch its laser groups close.
class KaiGuanMgr : public Component {
public:
    void Describe(Fields& fields) override;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int groupId = 0;
    Ref<SceneObject> effect;  ///< Shown until it has been used.
    Ref<TeleporterEntity> teleporter;
    Vec3 cameraPos{};

private:
    void Awake() override;

    void Fire();
    void Close(Ref<JiguangMgr> group);

    bool isEnter = false;
    float countTime = 0;
};

}  // namespace game
