#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class BaseInfo;

/// The name and the health, charge and shield bars that follow a fighter. It comes from the pool "EntityInfo", and
/// its owner hangs it under the level's canvas.
class FigureInfoItem : public Component {
public:
    /// Starts to follow `baseInfo`.
    void InitInfo(Color color, bool nameShow);
    void UpdateShowInfo();
    /// Lets go of its owner and returns to the pool.
    void HideInfo();
    void UpdatePosition();

    void IsShow(bool b);
    /// Follows its owner without showing the name.
    void PlayerShow();
    void ShowName(bool show);
    void ShowHpSlider(bool b);
    // The charge bar
    void ShowMpSlider(bool f);
    void SetMpValue(float v);
    // The shield bar
    void ShowAndHide(bool isBool);
    void UptateShield(float value);

    Ref<BaseInfo> baseInfo;  ///< Set by the owner before `InitInfo`.
    bool isShow = false;     ///< While false it neither follows nor redraws.

private:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

    Ref<Camera> camera;
    Ref<Slider> sliderHP;
    Ref<Slider> sliderMP;
    Ref<Slider> sliderShield;
    Ref<Text> _nameText;
    Ref<Text> _hpText;
};

}  // namespace game
