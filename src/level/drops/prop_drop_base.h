#pragma once

#include "foundation/time/time_manager.h"
#include "level/drops/drop_info.h"

namespace game {

/// A level object that opens once the hero has stayed near it for a while.
class PropDropBase : public Component {
public:
    void Describe(Fields& fields) override;

    LevelPropDrop dropInfo;
    bool isOpen = false;
    Action<> enterRangeAction;
    Action<float> rangeAction;  ///< Takes the progress, from 0 to 1.
    Action<> endRangeAction;
    float triggerRange = 5;
    float openTime = 1;
    Action<Vec3, float> action;
    Action<> open;
    bool isEnterTrigger = false;

protected:
    void Start() override;
    void Update() override;

    /// Takes the present level's table for chests.
    void LoadDropInfo();

private:
    void CountStay();
    void OnStayComplete();
    void OnHeroLeft();

    TimeManager timeManager;
};

}  // namespace game
