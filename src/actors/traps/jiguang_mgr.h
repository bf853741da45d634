#pragma once

#include "foundation/prelude.h"

namespace game {

/// A group of laser beams, which the floor switches with its `groupId` close.
class JiguangMgr : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowJiguang();
    /// Also halts the animation that carries the beams about: for good, unless it is one of the moving groups.
    void CloseJiguang();

    std::vector<Ref<SceneObject>> jiguangs;
    int groupId = 0;  ///< 0 belongs to no switch.
};

}  // namespace game
