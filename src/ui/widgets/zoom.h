#pragma once

#include "foundation/prelude.h"

namespace game {

/// Scales its object by the screen's width against the reference width.
class Zoom : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Start() override;
    void Apply();

    Vec3 defalutScale{1};
    bool onEnable = false;
    bool onStart = true;
};

}  // namespace game
