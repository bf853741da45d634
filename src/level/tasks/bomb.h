#pragma once

#include "foundation/singletons/pause_able.h"
#include "foundation/types/effect_play_info.h"
#include "foundation/update/update_able.h"

namespace game {

/// The charge that the hero lays at the end of a bomb find. It is all show, and hurts nobody.
class Bomb : public Component, public IUpdateAble, public IPauseAble {
public:
    /// Its pool type and its name in the template table.
    static constexpr const char* kTemplate = "GameProp/Prop_ZhaDan";

    void Describe(Fields& fields) override;

    /// `callBack` runs when the explosion has faded.
    void Init(Vec3 position, Action<> callBack);
    void IUpdate() override;
    bool IsThisPausing() const override { return isThisPausing; }
    void PausingThis(bool isPausing) override { isThisPausing = isPausing; }

    float blastTime = 1;
    EffectPlayInfo startEffectInfo;
    EffectPlayInfo hitCompleteEffectInfo;

private:
    void Blast();
    void Finish();

    Action<> action;
    bool isThisPausing = false;
    bool isStart = false;
    float time = 0;
};

}  // namespace game
