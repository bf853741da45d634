#pragma once

#include "combat/buffs/offers/get_buff_info.h"
#include "screens/widgets_fwd.h"

namespace game {

/// Shows an offered buff on a card ("UI/BuffUIWindow_P/BuffCard"). Copies work on the same card.
class BuffItem {
public:
    BuffItem(Ref<SceneObject> card, GetBuff getBuff);

    /// Shows the card with that offer. A click calls `callBack` with `index`, and then, unless `overrideBtn` is set,
    /// picks the buff in the buff choice.
    void UpdateInfo(const GetBuff& getBuff, Action<int> callBack, int index, bool overrideBtn);
    void UpdateUI(const Shared<BuffInfo>& buffInfo) const;
    void OnClick() const;
    void ShowSelectEffect() const { ShowHighlight(true); }
    /// Marks it as the card of the double power, or takes that mark off.
    void ShowDoubleGlow(bool show) const;
    void RemoveClick() const;
    void Hide() const;

    GetBuff getBuff;
    Ref<SceneObject> item;

private:
    void ShowHighlight(bool show) const;

    Ref<SceneObject> effect;       ///< The glow of the best quality.
    Ref<SceneObject> effect_sb;    ///< The glow of the double power; optional.
    Ref<SceneObject> effectLevel;  ///< Holds a selection highlight for each quality; optional.
    Ref<Image> bg;
    Ref<Image> bgHeader;
    Ref<Image> icon;
    Ref<SceneObject> mask;  ///< Optional.
    Ref<Text> txt;
    Ref<Text> nameTxt;
    Ref<Button> btn;
};

}  // namespace game
