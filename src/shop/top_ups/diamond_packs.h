#pragma once

#include "foundation/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The diamond packs of the store page and of the diamond window, one for each child. Until ads are removed the first
/// is not sold, but given for a video every few hours.
class DiamondPacks : public Component {
public:
    /// The widgets of one pack.
    struct DiaInfo {
        int id = 0;
        Ref<Text> moneyText;
        Ref<Text> num;
        Ref<Text> first;  ///< The bonus. Its parent is the badge.
        Ref<Button> btn;
        Ref<SceneObject> obj_video;  ///< The first pack's only, like `timetxt`.
        Ref<Text> timetxt;
    };

    static constexpr int buyDiamsVidoeTime = 3;  ///< Hours between two videos.

    void Refresh();
    void OnClickBtn(int id);

private:
    void Awake() override;
    void Update() override;

    static std::int64_t SecondsToVideo();
    /// By the clock, since the other list of packs may have used the video.
    static bool isFree() { return SecondsToVideo() <= 0; }
    static void GrantVideoPack();

    std::vector<DiaInfo> diaInfos;
};

}  // namespace game
