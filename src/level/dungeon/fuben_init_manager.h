#pragma once

#include "engine/scene/scenes.h"
#include "foundation/prelude.h"

namespace game {

struct FubenBaoxiangPosInfo {  // UNBUILT
    Vec3 position;
};

/// Where a dungeon's chests stand.
class FubenBaoxiangInfo : public Asset {  // UNBUILT
public:
    std::vector<FubenBaoxiangPosInfo> baoxiangPosInfos;
};

/// The set-up of a dungeon's scene.
class FubenInitManager : public Component {  // UNBUILT
public:
    static Ref<FubenInitManager> Instance() { return Scenes::FindComponent<FubenInitManager>(); }

    Shared<FubenBaoxiangInfo> fbBaoxiangInfo;
};

}  // namespace game
