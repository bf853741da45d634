#pragma once

#include "foundation/prelude.h"

namespace game {

/// The values that can change without a new release.
class RemoteConfMgr : public Component {  // UNBUILT
public:
    enum class Key { strNewVerTip = 5 };
    std::string GetS(Key /*key*/) const { return {}; }

    static RemoteConfMgr& Instance() {
        if (!instance) instance = SceneObject::Create("RemoteConfMgr")->AddComponent<RemoteConfMgr>();
        instance->Object()->KeepAcrossScenes();
        return *instance;
    }

    void Init() {}

private:
    static inline Ref<RemoteConfMgr> instance;
};

}  // namespace game
