#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class BaseInfo;

/// The name and progress bar over a prop, a pickup or a marker. It hangs itself under the level's canvas, and shows
/// the name only while the hero is near.
class ObjectInfoItem : public Component {
public:
    /// Sets the progress, and writes the name.
    void Show(float value);
    /// Colours the name.
    void Show(Color color);
    /// Starts an empty progress bar.
    void InitShow();
    void ShowHp();
    /// Hides the progress bar.
    void Hide();
    /// Shows or hides the name.
    void IsShow(bool b);
    void NameOutline(bool isShow);
    /// Shows its owner's health as the progress, and goes soon after that has run out.
    void UpdateShowInfo();

    Ref<BaseInfo> baseInfo;  ///< Set by the owner.
    float _y = 4;            ///< Its height above the owner.
    /// When above 0, it hangs under the point this far in front of the owner on the ground instead, as the camera sees
    /// it: clear of a marker's ring that the hero stands in. A bar that goes back to the pool forgets it.
    float under = 0;
    bool isShow = false;  ///< The progress bar is in use.

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;
    void PlaceUnder();
    void WriteName();

    Ref<Camera> _camera;
    Ref<Slider> sliderHP;
    Ref<Slider> sliderMP;
    Ref<Text> _nameText;
    bool isScreenShow = true;  ///< The hero is near enough for the name.
};

}  // namespace game
