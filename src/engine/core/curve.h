#pragma once

#include <optional>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/json.h"
#include "engine/core/maths.h"

namespace engine {

/// Up to four numbers that change with time. Content writes a constant, or a map from times to values:
/// `{0: 1, 0.2 OutBack: 1.3, 100%: 1}`. An ease leads up to its key; without one the curve runs smoothly through the
/// keys and never overshoots them. A value is a number, a flag, a list of numbers or a colour.
class Curve {
public:
    /// A value at a moment, and how the curve leaves it.
    struct Key {
        float time = 0;
        Vec4 value;
        std::optional<Ease> ease;
        Vec4 slope;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{0, Vec4(constant), {}, {}}} {}
    /// A percentage is one of `length`. A `cyclic` curve carries its speed from its end into its start.
    Curve(const Json& json, float length, bool cyclic, std::optional<Ease> ease);
    static Curve FromJson(const Json& json) { return {json, 1, false, std::nullopt}; }

    /// The time and ease that a key's name stands for.
    static Key ReadKeyName(const Json::Member& key, float length);

    bool Empty() const { return keys.empty(); }
    /// The first and last keys hold before and after them. An empty curve is zero.
    Vec4 At(float time) const;
    float NumberAt(float time) const { return At(time).x; }
    Color ColorAt(float time) const;

private:
    void SetSlopes(bool cyclic);

    std::vector<Key> keys;
};

}  // namespace engine
