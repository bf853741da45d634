/*
 * Scalar, vector and rotation maths in degrees, together with the reading and writing of hex
 * colours. Degenerate input gets a fixed answer instead of NaN in many places: `Normalized` turns
 * a vector too short to have a direction into exact zero, and the rotation builders test for that
 * zero to choose a fallback. Smoothing keeps its state in the caller's `velocity`, which must be
 * passed back in at the next step.
 */
#include "engine/core/maths.h"

#include <fmt/format.h>

#include <charconv>
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/error.h"
#include "engine/core/text.h"

namespace engine {
namespace {

constexpr float kNoDirection = 1e-5f;

template <class V>
V NormalizedOrZero(V v) {
    const float length = glm::length(v);
    return length > kNoDirection ? v / length : V(0);
}

// Takes from `kUp` its part along `direction`, which must have length 1. A vertical direction
// leaves nothing over, and then `kRight` serves.
Vec3 AnyPerpendicular(Vec3 direction) {
    const Vec3 flattened = Normalized(kUp - direction * direction.y);
    return flattened == Vec3(0) ? kRight : flattened;
}

// Follows the exact curve of a critically damped spring, so that, rounding aside, two half steps
// lead where one full step does. From 0 to 10 at rest, with a smooth time of 1 and a step of 0.5:
// omega is 2, decay 0.368, offset and drift are both -10, so -7.36 remains and the result is 2.64,
// with velocity 7.36.
template <class V>
V Damp(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    if (deltaTime <= 0) return from;
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    const V drift = (velocity + omega * offset) * deltaTime;
    const V remaining = (offset + drift) * decay;
    // A negative product means that the step ended beyond the target; it then stops there, with no
    // velocity to carry it on.
    const bool overshot = glm::dot(offset, remaining) < 0;
    velocity = overshot ? V(0) : (velocity - omega * drift) * decay;
    return overshot ? to : to + remaining;
}

template <class Int>
Int Saturate(double value) {
    using Limits = std::numeric_limits<Int>;
    if (std::isnan(value)) return 0;
    // As a double the largest 64-bit integer rounds up to 2^63, which no longer fits; `>=` keeps
    // it from the cast, which would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / 3.141592653589793);
    // Without this, a rounding error just below zero would come out as nearly 360.
    if (std::abs(degrees) < 1e-4f) return 0;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

bool Approximately(float a, float b) {
    // The tolerance is a millionth of the larger size, so 1000 and 1000.0005 are equal, but 0 and
    // 1e-7 are not.
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) {
    // `floor` wraps negative values upwards: -30 in 360 gives 330. A tiny negative value can round
    // to the length itself, and a length of 0 gives NaN; both end as 0 below.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // The shorter way round, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is 340
    // and so -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // `nearbyint` follows the current rounding mode, by default half to even: 0.125 with two
    // decimals is 12.5, then 12, so 0.12.
    return std::nearbyint(value * scale) / scale;
}

int TruncateToInt(double value) { return Saturate<int>(value); }
std::int64_t TruncateToInt64(double value) { return Saturate<std::int64_t>(value); }

Vec2 Normalized(Vec2 v) { return NormalizedOrZero(v); }
Vec3 Normalized(Vec3 v) { return NormalizedOrZero(v); }

float Angle(Vec3 a, Vec3 b) {
    if (SqrLength(a) * SqrLength(b) == 0) return 0;
    // Needs no unit vectors, and unlike an arc cosine stays exact near 0 and 180 degrees.
    return std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg;
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    if (Length(from) < kNoDirection || Length(to) < kNoDirection) return Lerp(from, to, t);
    // Turns the direction part of the way and blends the length separately, so the path is an arc
    // and not a chord.
    return Slerp(Quat(), FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Quat Euler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost turn acts first: z, then x, then y. `ToEuler` relies on this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The third column is where the forward axis points, and this is its horizontal length. As it
    // is never negative, the pitch comes out from 0 to 90 or from 270 up to 360.
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or zero, so it cannot fix the roll.
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    // The second column is computed afresh, so `up` need not be perpendicular to `forward`.
    return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    // No axis means that the directions agree, are opposite, or that one is missing. Opposite ones
    // need a half turn, about an arbitrary perpendicular.
    if (axis != Vec3(0)) return AngleAxis(Angle(from, to), axis);
    return Dot(from, to) < 0 ? AngleAxis(180, AnyPerpendicular(from)) : Quat();
}

// The conjugate is the inverse only of a quaternion of length 1.
Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the one nearer to
    // `from`, for the shorter way.
    return glm::normalize(from * (1 - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion holds half the angle, hence the 2. `abs` takes the shorter turn: 270 degrees is
    // measured as 90.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    // Scaling the columns applies the scale before the rotation, along the object's own axes.
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Color Color::Parse(std::string_view text) {
    std::string digits(text.substr(text.starts_with('#')));
    // Short forms are widened to eight digits: "#abc" becomes "aabbcc", then "aabbccFF", which is
    // opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), rgba, 16).ptr;
    // Parsing stops at the first character that is no hex digit, so the end shows whether all
    // eight were read.
    if (digits.size() != 8 || end != digits.data() + 8) throw Error(Format("'{0}' is not a colour", text));
    return Hex(rgba >> 8, float(rgba & 255) / 255);
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    // Full alpha is left out, and `Parse` adds it again.
    return "#" + byte(r) + byte(g) + byte(b) + (a >= 1 ? "" : byte(a));
}

}  // namespace engine
