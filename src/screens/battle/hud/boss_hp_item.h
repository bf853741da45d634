#pragma once

#include "engine/animation/tween.h"
#include "foundation/prelude.h"
#include "screens/widgets_fwd.h"

namespace game {

class BaseBossEntity;

/// A big boss's health at the top of the screen, as a stack of bars that empty one after another.
class BossHpItem : public Component {
public:
    /// The pictures of one bar of the stack.
    struct UISprite {
        void GetSprite(int id, int level, int maxLevel);

        int level = 0;  ///< 1 is the first bar to be emptied.
        Shared<Sprite> _curr;
        Shared<Sprite> _mask;
        Shared<Sprite> _bg;  ///< The bar below; nothing under the last.
        Shared<Sprite> _icon;
    };

    void Describe(Fields& fields) override;

    /// `id` picks the portrait and the number of bars.
    void Init(Ref<BaseBossEntity> baseEntity, int id);
    /// Hides the bar if it shows that boss, or if none is given.
    void Hide(Ref<BaseBossEntity> baseEntity);
    void SetLevel(int level);
    void UpdateUI();
    void UpdateHp();
    /// Queues a movement of the trailing fill.
    void UpdateMskeHp(float newValue, float oldValue);

private:
    int id = 0;
    int maxLevel = 0;          ///< How many bars there are.
    float thresholdValue = 0;  ///< The health of one.
    Ref<Text> _levelText;
    Ref<Text> _nameText;
    Ref<Image> _iconImage;
    Ref<Image> _currI;
    Ref<Image> _maskI;
    Ref<Image> _bgI;
    Ref<Slider> _currS;
    Ref<Slider> _maskS;  ///< The trailing fill.
    Ref<BaseBossEntity> baseEntity;
    UISprite uiSprite;
    Sequence mScoreSequence;
};

}  // namespace game
