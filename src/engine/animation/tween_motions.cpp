/*
 * Packs each kind of movement into a `Motion`, closures that fetch the start value and apply the
 * progress, and hands it to `StartTween`. The closures of one tween share their state through a
 * `shared_ptr`: start and end value in `Property`, the start rotation in `Turn`, the curve in
 * `Path`. `begin` has to run before `apply`, which works from what `begin` stored. Plain values
 * and placements go through `Property`; turns that may exceed half a circle go through `Turn`,
 * which adds degrees to the start rotation instead of blending two rotations.
 */
#include <glm/ext/quaternion_common.hpp>

#include "engine/animation/tween_state.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace engine::Tweens {
namespace {

using detail::StartTween;

/// Unlike `Lerp`, it follows an ease that overshoots, and it lands exactly on the end.
template <class T>
T Blend(T from, T to, float t) {
    // With an ease that reaches 1.1, a move from 0 to 10 passes through 11. The end is returned as
    // it is because the sum can miss it by a rounding error.
    return t == 1 ? to : from + (to - from) * t;
}

template <>
Color Blend(Color from, Color to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

template <>
Quat Blend(Quat from, Quat to, float t) {
    // `slerp` takes the shorter arc between the two rotations, so no blend turns by more than 180
    // degrees.
    return t == 1 ? to : glm::slerp(from, to, t);
}

template <class T>
Tween Property(Target target, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    // Shared, since each closure is copied into a `std::function` of its own and all must see the
    // same pair. The first value is a placeholder until `begin` overwrites it.
    const auto ends = std::make_shared<std::pair<T, T>>(end, end);
    detail::Motion motion{[ends, get] { ends->first = get(); },
                          [ends, set](float t) { set(Blend(ends->first, ends->second, t)); }};
    // Only `Vec3` motions get an `aim`; for the other types it stays null. Moving `second` is
    // enough, as `apply` reads it anew at each step.
    if constexpr (std::same_as<T, Vec3>) motion.aim = [ends](Vec3 value) { ends->second = value; };
    return StartTween(target, std::move(motion), seconds);
}

/// One of an object's placement values.
template <class T>
struct Placement {
    T (SceneObject::*get)() const;
    void (SceneObject::*set)(T);
};

constexpr Placement<Vec3> kPosition{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Placement<Vec3> kLocalPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Placement<Vec3> kScale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr Placement<Quat> kRotation{&SceneObject::Rotation, &SceneObject::SetRotation};
constexpr Placement<Quat> kLocalRotation{&SceneObject::LocalRotation, &SceneObject::SetLocalRotation};

template <class T>
Tween Place(Ref<SceneObject> object, Placement<T> value, T end, float seconds) {
    return Property<T>(
        *object, [=] { return (*object.*value.get)(); }, [=](T now) { (*object.*value.set)(now); }, end, seconds);
}

// Each step reads the whole vector again and replaces one component. So `LocalMoveX` and
// `LocalMoveY` can run on one object at the same time without undoing each other.
Tween PlaceOnAxis(Ref<SceneObject> object, Placement<Vec3> value, int axis, float end, float seconds) {
    const auto set = [=](float now) {
        Vec3 whole = (*object.*value.get)();
        whole[axis] = now;
        (*object.*value.set)(whole);
    };
    return Property<float>(
        *object, [=] { return (*object.*value.get)()[axis]; }, set, end, seconds);
}

/// Turns an object away from the local rotation that it has at the start.
Tween Turn(Ref<SceneObject> object, float seconds, std::function<Vec3(float)> degreesAt) {
    const auto start = std::make_shared<Quat>();
    // Each step starts from the stored rotation rather than the current one, so rounding errors
    // don't add up, but a rotation set by others meanwhile is overwritten. The turn stands on the
    // right of the product, which makes it act about the object's own axes.
    return StartTween(*object,
                      {[=] { *start = object->LocalRotation(); },
                       [=](float t) { object->SetLocalRotation(*start * Euler(degreesAt(t))); }},
                      seconds);
}

/// A Catmull-Rom curve through some points, measured so that it can be walked at an even pace.
class Spline {
public:
    Spline() = default;

    // Adds up the distances between samples, `resolution` for each stretch: 3 points at 10 give 20
    // samples and 21 lengths, the first being 0. At least one sample is taken, so that `AtLength`
    // has an interval even for a single point.
    Spline(std::vector<Vec3> through, int resolution) : points(std::move(through)) {
        const int samples = std::max((Count(points) - 1) * resolution, 1);
        for (int i = 1; i <= samples; ++i) {
            lengths.push_back(lengths.back() + Distance(AtShare(float(i - 1) / samples), AtShare(float(i) / samples)));
        }
    }

    // Finds the sampled interval that holds the wanted length and interpolates inside it. With
    // lengths 0, 1, 4 and fraction 0.5 the length is 2, `next` is 2, a third of that interval is
    // covered, and the share is (1 + 1/3) / 2 = 2/3. Fractions outside 0 to 1 stay at the ends, so
    // an overshooting ease doesn't leave the curve.
    Vec3 AtLength(float fraction) const {
        if (fraction >= 1) return points.back();
        const float length = Clamp01(fraction) * lengths.back();
        const int last = Count(lengths) - 1;
        const int next = Clamp(int(std::ranges::lower_bound(lengths, length) - lengths.begin()), 1, last);
        return AtShare((next - 1 + InverseLerp(lengths[next - 1], lengths[next], length)) / last);
    }

private:
    // The end points stand in for the missing neighbours that the curve needs before the first and
    // after the last stretch.
    Vec3 Point(int index) const { return points[Clamp(index, 0, Count(points) - 1)]; }

    /// Every stretch between two points takes the same share.
    Vec3 AtShare(float share) const {
        // With 3 points, share 0.75 gives place 1.5: halfway from point 1 to point 2. Share 1
        // gives the last index with `t` 0, which yields the last point itself.
        const float place = share * (Count(points) - 1);
        const int i = FloorToInt(place);
        const float t = place - i;
        const Vec3 a = Point(i - 1), b = Point(i), c = Point(i + 1), d = Point(i + 2);
        return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
    }

    std::vector<Vec3> points;
    std::vector<float> lengths{0};
};

/// The turning points of a shake, with the rest position at both ends.
std::vector<Vec3> Swings(int count, float strength, float randomness, bool fadeOut, RandomGenerator random) {
    std::vector<Vec3> swings(1);
    float heading = random.Range(0.f, 360.f);
    // Makes `count - 1` turning points, so with both rests there are `count + 1` entries, and
    // `swings[swing + 1]` exists for each swing.
    for (int i = 0; i < count - 1; ++i) {
        heading += 180 + random.Range(-randomness, randomness);
        // Fading with strength 90 and count 5 gives reaches of 90, 72, 54 and 36 before the rest.
        const float reach = fadeOut ? strength * (count - i) / count : strength;
        swings.push_back(Euler(0, random.Range(-randomness, randomness), heading) * kRight * reach);
    }
    swings.emplace_back(0);
    return swings;
}

}  // namespace

// The getter returns the fixed `from`, so here the delay has no influence on the start value.
Tween Number(Target target, float from, float to, float seconds, std::function<void(float)> set) {
    return Property<float>(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween To(Target target, std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return Property(target, std::move(get), std::move(set), end, seconds);
}

Tween To(Target target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds) {
    return Property(target, std::move(get), std::move(set), end, seconds);
}

Tween To(Target target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds) {
    return Property(target, std::move(get), std::move(set), end, seconds);
}

Tween To(Target target, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds) {
    return Property(target, std::move(get), std::move(set), end, seconds);
}

Tween Move(Ref<SceneObject> object, Vec3 end, float seconds) { return Place(object, kPosition, end, seconds); }

Tween MoveY(Ref<SceneObject> object, float end, float seconds) {
    return PlaceOnAxis(object, kPosition, 1, end, seconds);
}

Tween LocalMove(Ref<SceneObject> object, Vec3 end, float seconds) {
    return Place(object, kLocalPosition, end, seconds);
}

Tween LocalMoveX(Ref<SceneObject> object, float end, float seconds) {
    return PlaceOnAxis(object, kLocalPosition, 0, end, seconds);
}

Tween LocalMoveY(Ref<SceneObject> object, float end, float seconds) {
    return PlaceOnAxis(object, kLocalPosition, 1, end, seconds);
}

Tween LocalMoveZ(Ref<SceneObject> object, float end, float seconds) {
    return PlaceOnAxis(object, kLocalPosition, 2, end, seconds);
}

Tween Scale(Ref<SceneObject> object, Vec3 end, float seconds) { return Place(object, kScale, end, seconds); }

Tween Scale(Ref<SceneObject> object, float end, float seconds) { return Scale(object, Vec3(end), seconds); }

Tween Rotate(Ref<SceneObject> object, Quat end, float seconds) { return Place(object, kRotation, end, seconds); }

// Only the final orientation survives the conversion: from 0, an end of 270 degrees about one axis
// turns 90 degrees backwards, and 360 doesn't turn at all. `RotateBy` makes such turns in full.
Tween Rotate(Ref<SceneObject> object, Vec3 endDegrees, float seconds) {
    return Rotate(object, Euler(endDegrees), seconds);
}

Tween LocalRotate(Ref<SceneObject> object, Quat end, float seconds) {
    return Place(object, kLocalRotation, end, seconds);
}

Tween LocalRotate(Ref<SceneObject> object, Vec3 endDegrees, float seconds) {
    return LocalRotate(object, Euler(endDegrees), seconds);
}

Tween RotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    return Turn(object, seconds, [degrees](float t) { return degrees * t; });
}

// `begin` moves the points into the spline and so serves a single run. The start position is put
// in front unless the first point already lies there, which would add a stretch of no length. With
// no points the curve is the start position alone.
Tween Path(Ref<SceneObject> object, std::vector<Vec3> points, float seconds, int resolution) {
    const auto spline = std::make_shared<Spline>();
    const auto begin = [=]() mutable {
        const Vec3 start = object->Position();
        if (points.empty() || !Approximately(Distance(points.front(), start), 0)) points.insert(points.begin(), start);
        *spline = Spline(std::move(points), resolution);
    };
    return StartTween(*object, {begin, [=](float t) { object->SetPosition(spline->AtLength(t)); }}, seconds);
}

Tween ShakeRotation(Ref<SceneObject> object, float seconds, float strength, int vibrato, float randomness,
                    bool fadeOut) {
    // 10 swings a second for 0.5 seconds make 5. Below 2 there would be no turning point between
    // the two rests, and nothing would move.
    const int count = std::max(TruncateToInt(vibrato * seconds), 2);
    // The serial sets apart objects that begin to shake in the same frame. The swings are drawn at
    // the call, not after the delay.
    const RandomGenerator random(object->Identity().serial + Time::Frame());
    const std::vector<Vec3> swings = Swings(count, strength, randomness, fadeOut, random);
    const auto degreesAt = [swings, count](float t) {
        // With 5 swings, `t` 0.3 is 1.5: halfway through swing 1. At `t` 1 the clamp keeps the
        // last swing, whose progress is then 1, at rest.
        const int swing = Clamp(FloorToInt(t * count), 0, count - 1);
        return Lerp(swings[swing], swings[swing + 1], Eased(Ease::InOutSine, t * count - swing));
    };
    // Each swing is eased by itself; the default ease over the whole would crowd the swings into
    // the beginning.
    return Turn(object, seconds, degreesAt).SetEase(Ease::Linear);
}

Tween Fade(Shared<Material> material, float alpha, float seconds) {
    // The closures capture a `Ref` instead of the `Shared`, so a running tween doesn't keep the
    // material alive.
    const Ref<Material> weak = *material;
    return Property<float>(
        weak, [weak] { return weak->GetColor().a; },
        [weak](float now) { weak->SetColor(weak->GetColor().WithAlpha(now)); }, alpha, seconds);
}

Tween MaterialNumber(Shared<Material> material, std::string property, float end, float seconds) {
    const Ref<Material> weak = *material;
    return Property<float>(
        weak, [=] { return weak->GetFloat(property); }, [=](float now) { weak->SetFloat(property, now); }, end,
        seconds);
}

}  // namespace engine::Tweens
