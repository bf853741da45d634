#pragma once

#include "foundation/prelude.h"

namespace game {

/// Gives its object's canvas, or else every renderer at and below it, a sorting order.
class LayerSort : public Component {
public:
    void Describe(Fields& fields) override { fields("order", order); }

private:
    void Start() override;

    int order = 0;
};

}  // namespace game
