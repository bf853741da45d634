#pragma once

#include "foundation/prelude.h"

namespace game {

/// Spins its object about its own up axis.
class Rotation : public Component {
public:
    void Describe(Fields& fields) override { fields("speed", speed); }

    float speed = 50;  ///< Degrees a second.

private:
    void Update() override;
};

/// Shuttles its object between two places, relative to its parent.
class ObjMover : public Component {
public:
    static constexpr int kToEnd = 6;
    static constexpr int kToStart = 4;

    void Describe(Fields& fields) override;

    Vec3 startPosition;
    Vec3 endPosition;
    bool move = false;
    int direction = kToEnd;  ///< Any other value heads for the start.

private:
    void Update() override;
};

}  // namespace game
