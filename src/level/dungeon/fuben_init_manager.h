#pragma once

#include "foundation/prelude.h"

namespace game {

class JiguangMgr;
class PatrolEnemyInfo;

/// Where one of a dungeon's chests stands.
struct FubenBaoxiangPosInfo {
    void Describe(Fields& fields) { fields("position", position); }

    Vec3 position;
};

/// Where a dungeon's chests stand.
class FubenBaoxiangInfo : public Asset {
public:
    void Describe(Fields& fields) override { fields("baoxiangPosInfos", baoxiangPosInfos); }

    std::vector<FubenBaoxiangPosInfo> baoxiangPosInfos;
};

/// The set-up of a dungeon's scene. Any scene with floor switches needs one, for them to find their lasers.
class FubenInitManager : public Component {
public:
    static Ref<FubenInitManager> Instance() { return instance; }

    void Describe(Fields& fields) override;

    /// The laser groups with that id, in the order of the scene.
    std::vector<Ref<JiguangMgr>> GetJiGuang(int index) const;

    Shared<PatrolEnemyInfo> patrolInfo;
    Shared<FubenBaoxiangInfo> fbBaoxiangInfo;

private:
    void Awake() override { instance = this; }
    void Start() override;

    static inline Ref<FubenInitManager> instance;
    std::vector<Ref<JiguangMgr>> jiguangs;
};

}  // namespace game
