#pragma once

#include "foundation/prelude.h"

namespace game {

/// A pillar that sinks into the ground and rises again, for ever.
class JiguanZhu : public Component {
public:
    void Describe(Fields& fields) override { fields("canMove", canMove); }

    bool canMove = true;

private:
    void Awake() override;
    void Start() override;

    void Sink();
    void Rise();
};

}  // namespace game
