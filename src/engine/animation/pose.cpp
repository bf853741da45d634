/*
 * Turns a time within a clip into values on scene objects. A clip is bound once per pose: each
 * track gets the index of a channel, and tracks that key the same property of the same object
 * share one. Show samples the tracks into their channels and then writes the channels, so lanes
 * are gathered and fades applied in one place. Playhead keeps the time, calls Show, and sends the
 * clip's messages after it.
 */
#include "engine/animation/pose.h"

#include "engine/animation/property.h"
#include "engine/core/lists.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Puts a call at time 0 ahead of a playhead that has not shown anything yet.
constexpr float kJustBefore = 1e-4f;

/// A bare name is looked for at any depth.
Ref<SceneObject> FindTarget(SceneObject& root, const std::string& path) {
    if (path.empty() || path == ".") return root;
    const Ref<SceneObject> found = root.Find(path);
    return found ? found : root.FindDescendant(path);
}

}  // namespace

/// One property of one object, which any number of clips may key.
struct Pose::Channel {
    void Sample(const AnimationClip::Track& track, float time) {
        // The first lane of a frame fills in the others: a clip that keys only lane 1 of a
        // position keeps the object's present x and z.
        if (!keyed && track.lane >= 0) wanted = property.Neutral();
        keyed = true;
        prepared = track.quaternion;
        if (!track.steps.empty()) return TakeStep(track, time);
        const Vec4 value = track.curve.At(time);
        if (track.lane < 0) {
            wanted = value;
        } else {
            wanted[track.lane] = value.x;
        }
    }

    void TakeStep(const AnimationClip::Track& track, float time) {
        // Finds the first step later than the time and goes back one. With steps at 0, 1 and 2,
        // time 1.5 gives the step at 1; a time before the first step gives the first.
        const auto next = std::ranges::upper_bound(track.steps, time, {}, &std::pair<float, Json>::first);
        const Json* due = &(next == track.steps.begin() ? next : next - 1)->second;
        // Compares addresses, so a step is written once when it becomes due and not again on each
        // frame.
        if (std::exchange(step, due) != due) property.WriteStep(*due);
    }

    void Write(float fade) {
        const bool wasKeyed = std::exchange(keyed, false);
        // A channel that has taken a step is not written as numbers. One that is unkeyed and at
        // rest is left alone, so other code may move that property.
        if (step || (!wasKeyed && !displaced)) return;
        const Vec4 value =
            wasKeyed && prepared ? glm::normalize(wanted) : property.Prepare(wasKeyed ? wanted : property.Rest());
        shown = fade < 1 ? property.Blend(fadeStart, value, fade) : value;
        // Stays set while fading back to rest, so later frames go on writing. The write at full
        // fade clears it.
        displaced = wasKeyed || fade < 1;
        property.Write(shown);
    }

    AnimatedProperty property;
    Vec4 wanted{}, shown{}, fadeStart{};
    const Json* step = nullptr;
    bool keyed = false;      ///< By the clip being shown.
    bool prepared = false;   ///< What is wanted is a quaternion already.
    bool displaced = false;  ///< Away from its rest value.
};

struct Pose::Binding {
    Shared<AnimationClip> clip;
    std::vector<int> channels;  ///< For each track; -1 where the object is missing.
};

Pose::Pose() = default;
Pose::Pose(Pose&&) noexcept = default;
Pose& Pose::operator=(Pose&&) noexcept = default;
Pose::~Pose() = default;

void Pose::StartFade(float seconds) {
    fadeLength = seconds;
    fadeElapsed = 0;
    // A fade that interrupts another starts from the blended value on screen.
    for (Channel& channel : channels) channel.fadeStart = channel.shown;
}

void Pose::Show(const Shared<AnimationClip>& clip, float time, SceneObject& root) {
    // Showing or hiding an object runs its callbacks, and those may come back here.
    if (std::exchange(showing, true)) return;
    // Clears the flag on every way out, exceptions included; otherwise the pose would ignore all
    // later calls.
    const std::unique_ptr<bool, void (*)(bool*)> finish(&showing, [](bool* flag) { *flag = false; });

    // The reference into the list holds during sampling, because a nested Show returns before it
    // could bind another clip.
    const Binding& binding = Bind(clip, root);
    for (int i = 0; i < Count(binding.channels); ++i) {
        if (binding.channels[i] >= 0) channels[binding.channels[i]].Sample(clip->Tracks()[i], time);
    }
    blended = fadeElapsed < fadeLength;
    // A fade length of 0 never counts as blended, so there is no division by 0.
    const float fade = blended ? Eased(Ease::OutSine, fadeElapsed / fadeLength) : 1;
    for (Channel& channel : channels) channel.Write(fade);
}

void Pose::Restore() {
    if (showing) return;
    // Show has cleared the keyed flags, so displaced channels go straight to rest.
    for (Channel& channel : channels) channel.Write(1);
}

const Pose::Binding& Pose::Bind(const Shared<AnimationClip>& clip, SceneObject& root) {
    const auto known = std::ranges::find(bindings, clip, &Binding::clip);
    if (known != bindings.end()) return *known;
    Binding& binding = bindings.emplace_back(Binding{clip, {}});
    // Missing targets get an entry too, which keeps channel indices in step with track indices.
    for (const AnimationClip::Track& track : clip->Tracks()) binding.channels.push_back(ChannelFor(track, root));
    return binding;
}

int Pose::ChannelFor(const AnimationClip::Track& track, SceneObject& root) {
    const Ref<SceneObject> object = FindTarget(root, track.path);
    if (!object) return -1;
    for (int i = 0; i < Count(channels); ++i) {
        if (channels[i].property.Is(*object, track.property)) return i;
    }
    std::optional<AnimatedProperty> property = AnimatedProperty::Find(*object, track.property);
    if (!property) return -1;
    Channel& channel = channels.emplace_back(Channel{std::move(*property)});
    // Gives a fade that is already running a start value for the new channel.
    channel.shown = channel.fadeStart = channel.property.Prepare(channel.property.Rest());
    return Count(channels) - 1;
}

void Playhead::Seek(float time) {
    seconds = time;
    shown = false;
}

void Playhead::Advance(float step, Pose& pose, SceneObject& root) {
    // The small offset also makes the two times differ after a Seek, so that a step of 0 still
    // shows the pose.
    const float from = shown ? seconds : seconds - kJustBefore;
    seconds = clip->Loops() ? seconds + step : Clamp(seconds + step, 0, clip->Length());
    // A clip that rests at its end needs no more work, unless the last Show was blended: then the
    // fade has to finish.
    if (seconds == from && !pose.IsBlended()) return;
    shown = true;

    // What follows runs game code, which may give this playhead another clip.
    const Shared<AnimationClip> playing = clip;
    const float to = seconds;
    pose.Show(playing, playing->TimeAfter(to), root);
    for (const AnimationClip::Call& call : playing->CallsBetween(from, to)) {
        root.SendMessageUpwards(call.method, call.arguments);
    }
}

}  // namespace engine
