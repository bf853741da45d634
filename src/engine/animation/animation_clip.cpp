/*
 * Turns a clip's written JSON into tracks and timed calls, and works out from a player's seconds
 * where it is and which calls it has passed. Describe takes in the raw tracks and events; OnLoaded
 * compiles them and lets the JSON go. Compiling uses length, loop and ease, so these must be read
 * by then.
 */
#include "engine/animation/animation_clip.h"

namespace engine {
namespace {

/// Takes ".x" or ".a" off the end of a property's name, and gives its place in a vector or colour.
int TakeLane(std::string& property) {
    if (property.size() < 3 || property[property.size() - 2] != '.') return -1;
    const std::size_t lane = std::string_view("xyzwrgba").find(property.back());
    if (lane == std::string_view::npos) return -1;
    property.resize(property.size() - 2);
    // Coordinates and colour channels share the lanes: "y" is found at 1 and "g" at 5, and 5 % 4
    // is 1 too. "color.a" becomes "color" with lane 3.
    return static_cast<int>(lane % 4);
}

const Json& FirstValue(const Json& keys) {
    return keys.IsObject() && keys.Size() > 0 ? keys.Members().front().value : keys;
}

Any ReadArgument(const std::string& text) {
    // Whole numbers are tried first, because "3" would also parse as a float.
    if (const auto whole = TryParseInt(text)) return *whole;
    if (const auto number = TryParseFloat(text)) return *number;
    if (const auto flag = TryParseBool(text)) return *flag;
    return text;
}

}  // namespace

REGISTER_ASSET(AnimationClip);

void AnimationClip::Describe(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("ease", ease);
    fields("tracks", writtenTracks);
    fields("events", writtenEvents);
}

void AnimationClip::OnLoaded() {
    for (const auto& [path, properties] : writtenTracks.Members()) {
        for (const Json::Member& property : properties.Members()) {
            if (!property.value.IsNull()) tracks.push_back(ReadTrack(path, property));
        }
    }
    for (const Json::Member& event : writtenEvents.Members()) calls.push_back(ReadCall(event));
    // Stable, so calls at the same moment keep the order in which they are written.
    std::ranges::stable_sort(calls, {}, &Call::time);
    writtenTracks = writtenEvents = Json();
}

AnimationClip::Track AnimationClip::ReadTrack(const std::string& path, const Json::Member& property) const {
    Track track;
    track.path = path;
    track.property = property.key;
    track.lane = TakeLane(track.property);
    const Json& first = FirstValue(property.value);
    track.quaternion = property.key == "rotation" && first.Size() == 4;
    // The first value decides for the whole track. Text becomes steps, except text that begins
    // with #, which goes to the curve as numbers do.
    if (!first.IsText() || first.AsText().starts_with('#')) {
        track.curve = Curve(property.value, length, loop, ease);
    } else if (property.value.IsObject()) {
        for (const Json::Member& key : property.value.Members()) {
            track.steps.emplace_back(Curve::ReadKeyName(key, length).time, key.value);
        }
        std::ranges::stable_sort(track.steps, {}, &std::pair<float, Json>::first);
    } else {
        track.steps.emplace_back(0, property.value);
    }
    return track;
}

AnimationClip::Call AnimationClip::ReadCall(const Json::Member& event) const {
    const std::string text = event.value.AsText();
    const std::size_t open = text.find('(');
    Call call{Curve::ReadKeyName(event, length).time, text.substr(0, open), {}};
    if (open == std::string::npos) return call;
    if (!text.ends_with(')')) event.value.Fail("expected Method or Method(argument)");
    // In "Play(3)" the bracket is at 4 and the size is 7, so one character is taken from 5. In
    // "Stop()" open + 2 equals the size, and the call gets no argument.
    if (open + 2 < text.size()) call.arguments.Add(ReadArgument(text.substr(open + 1, text.size() - open - 2)));
    return call;
}

float AnimationClip::TimeAfter(float seconds) const {
    // A length of 0 can't be repeated, so such a clip stays at 0 even if it loops.
    return loop && length > 0 ? Repeat(seconds, length) : Clamp(seconds, 0, length);
}

std::vector<AnimationClip::Call> AnimationClip::CallsBetween(float from, float to) const {
    std::vector<Call> passed;
    if (calls.empty()) return passed;
    const bool repeats = loop && length > 0;
    const int lastRound = repeats ? FloorToInt(to / length) : 0;
    // For a looping clip the seconds run on across rounds. With length 2 and a call at 0.5, going
    // from 1.9 to 2.6 tries rounds 0 and 1 and finds the call at 2.5.
    for (int round = repeats ? std::max(FloorToInt(from / length), 0) : 0; round <= lastRound; ++round) {
        for (const Call& call : calls) {
            const float time = round * length + call.time;
            // Leaving out from and including to means that a call on the border of two adjoining
            // spans is made once. A call at time 0 needs a from below 0.
            if (from < time && time <= to) passed.push_back(call);
        }
    }
    return passed;
}

}  // namespace engine
