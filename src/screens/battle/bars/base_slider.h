#pragma once

#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class BaseInfo;

/// A general overhead bar to derive from: a name with health, stamina and shield, shown while the hero is near.
class BaseSlider : public Component {
public:
    void Describe(Fields& fields) override { fields("y", y); }

    virtual void OnAwake();
    virtual void Init(Ref<BaseInfo> baseInfo, Color color);
    virtual void StartShow();
    /// Switches the name and the three bars.
    virtual void OnShowHide(bool isBool);
    /// Switches the whole object.
    virtual void IsShow(bool b) { Object()->SetActive(b); }
    virtual void Hide() {}
    virtual void ShowSlider(float value);
    virtual void ShowHp(bool isShow);
    virtual void ShowMp(bool isShow);
    virtual void ShowMp(float value);
    virtual void ShowShield(bool isShow, float value, float max);

protected:
    Ref<BaseInfo> baseInfo;
    float y = 0;  ///< Its height above the owner.
    bool isShow = false;

private:
    void Awake() override { OnAwake(); }
    void LateUpdate() override;

    Ref<Camera> camera;
    Ref<Slider> sliderHP;
    Ref<Slider> sliderMP;
    Ref<Slider> sliderShield;
    Ref<Text> nameText;
    bool isScreenShow = true;
};

}  // namespace game
