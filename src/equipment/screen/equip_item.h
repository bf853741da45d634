#pragma once

#include "equipment/screen/equip_cell.h"

namespace game {

/// The cell of one worn slot, on the equipment page and on the enhance screen.
class EquipItem : public Component, public EquipCell {
public:
    void Describe(Fields& fields) override;

    /// `layer` picks the variant of the quality effect.
    void UpdateData(int layer);
    /// Highlights it as the chosen slot.
    void ShowEffect(bool shown);
    bool IsHighlighted() const { return selectionEffect && selectionEffect->IsActiveSelf(); }

    // The tap on each of the two screens. An empty slot ignores both.
    void OnClickEquipBtn();
    void OnClickIntensifyShow();

private:
    void Awake() override { ShowEffect(false); }
    void OnDisable() override { ReleaseGlow(); }
    void OnDestroy() override { ReleaseGlow(); }

    void FollowAccount();
    template <class... Payload>
    void UpdateUpgradeIcon(Payload...);
    bool CanBeImproved() const;

    Ref<SceneObject> selectionEffect;
    bool isUpgrade = false;  ///< It has been drawn.
};

}  // namespace game
