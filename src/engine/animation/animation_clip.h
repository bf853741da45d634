#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/curve.h"

namespace engine {

/// Keyed changes to the objects below the one that plays it, and calls made on the way. docs/content.md has the
/// notation.
class AnimationClip : public Asset {
public:
    /// The keys of one property of one object.
    struct Track {
        std::string path;
        std::string property;
        int lane = -1;            ///< The one coordinate or colour channel that it sets; -1 for all.
        bool quaternion = false;  ///< A rotation keyed with four numbers instead of three angles.
        Curve curve;
        std::vector<std::pair<float, Json>> steps;  ///< Instead of a curve, for texts, sprites and the like.
    };

    /// A method that is called by name on the playing object and its ancestors.
    struct Call {
        float time = 0;
        std::string method;
        Args arguments;
    };

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float Length() const { return length; }
    bool Loops() const { return loop; }
    const std::vector<Track>& Tracks() const { return tracks; }

    /// Where in the clip a player is after that many seconds.
    float TimeAfter(float seconds) const;
    /// The calls that a player passes after `from` and up to `to` seconds, in order.
    std::vector<Call> CallsBetween(float from, float to) const;

private:
    Track ReadTrack(const std::string& path, const Json::Member& property) const;
    Call ReadCall(const Json::Member& event) const;

    float length = 1;
    bool loop = false;
    std::optional<Ease> ease;
    Json writtenTracks;
    Json writtenEvents;

    std::vector<Track> tracks;
    std::vector<Call> calls;
};

}  // namespace engine
