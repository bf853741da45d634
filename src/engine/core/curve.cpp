/*
 * Builds a curve from JSON and evaluates it. The constructor reads the keys, sorts them by time
 * and only then derives the slopes, because a slope depends on its neighbours. At finds the two
 * keys around a time and goes between them by the later key's ease, or along a cubic through both
 * slopes.
 */
#include "engine/core/curve.h"

#include "engine/core/lists.h"
#include "engine/core/text.h"

namespace engine {
namespace {

Vec4 ReadValue(const Json& json) {
    if (json.IsBool()) return Vec4(json.AsBool() ? 1 : 0);
    if (json.IsText()) {
        if (!json.AsText().starts_with('#')) json.Fail("expected a number or a colour");
        const Color color = Color::Parse(json.AsText());
        return {color.r, color.g, color.b, color.a};
    }
    if (!json.IsArray()) return Vec4(json.AsFloat());
    if (json.Size() < 2 || json.Size() > 4) json.Fail("expected two to four numbers");
    // Missing entries stay 0, and a missing fourth 1: [1, 0.5] gives (1, 0.5, 0, 1).
    Vec4 value(0, 0, 0, 1);
    for (int i = 0; i < json.Size(); ++i) value[i] = json.At(i).AsFloat();
    return value;
}

Vec4 Gradient(const Curve::Key& from, const Curve::Key& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : Vec4(0);
}

/// The harmonic mean, and flat at a turning point: that keeps the curve between its keys.
Vec4 SlopeBetween(Vec4 before, Vec4 after) {
    Vec4 slope(0);
    for (int i = 0; i < 4; ++i) {
        if (before[i] * after[i] > 0) slope[i] = 2 * before[i] * after[i] / (before[i] + after[i]);
    }
    return slope;
}

}  // namespace

Curve::Curve(const Json& json, float length, bool cyclic, std::optional<Ease> ease) {
    if (!json.IsObject()) {
        keys.push_back({0, ReadValue(json), {}, {}});
        return;
    }
    for (const Json::Member& member : json.Members()) {
        Key& key = keys.emplace_back(ReadKeyName(member, length));
        key.value = ReadValue(member.value);
        // A key's own ease comes first; a flag otherwise steps, so that no value between 0 and 1
        // appears.
        if (!key.ease) key.ease = member.value.IsBool() ? Ease::Step : ease;
    }
    // Stability keeps keys at one time in the order given, which makes a jump from the first to
    // the last of them.
    std::ranges::stable_sort(keys, {}, &Key::time);
    SetSlopes(cyclic);
}

Curve::Key Curve::ReadKeyName(const Json::Member& member, float length) {
    const std::vector<std::string> words = Split(member.key, ' ');
    const std::string& when = words.front();
    const bool percent = when.ends_with('%');
    const std::optional<float> time = TryParseFloat(when.substr(0, when.size() - percent));

    Key key;
    if (words.size() == 2) key.ease = TryParseEnum<Ease>(words.back());
    if (!time || (words.size() > 1 && !key.ease)) member.value.Fail(Format("'{0}' is no time and ease", member.key));
    key.time = percent ? *time / 100 * length : *time;
    return key;
}

void Curve::SetSlopes(bool cyclic) {
    const int last = Count(keys) - 1;
    for (int i = 1; i < last; ++i) {
        keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
    }
    if (cyclic && last > 0) {
        // The last stretch counts as the one before the first key, so both ends get one slope and
        // the loop has no kink.
        keys[0].slope = SlopeBetween(Gradient(keys[last - 1], keys[last]), Gradient(keys[0], keys[1]));
        keys[last].slope = keys[0].slope;
    }
}

Vec4 Curve::At(float time) const {
    if (keys.empty()) return Vec4(0);
    // next is the first key strictly after time, so from.time <= time < next->time further down,
    // and span is above zero.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& from = next[-1];
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Vec4 rise = next->value - from.value;
    if (next->ease) return from.value + rise * Eased(*next->ease, t);
    // The slope terms of a cubic Hermite curve, zero at both keys. Halfway, rise counts half and
    // the bend is span / 8 times the difference of the slopes.
    const Vec4 bend = (from.slope * (1 - t) - next->slope * t) * (span * t * (1 - t));
    return from.value + rise * (t * t * (3 - 2 * t)) + bend;
}

Color Curve::ColorAt(float time) const {
    const Vec4 value = At(time);
    return {value.x, value.y, value.z, value.w};
}

}  // namespace engine
