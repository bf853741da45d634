#pragma once

#include "progression/events/diamond_event_window.h"

namespace game {

class RewardRow;

/// The tabs of the theme event.
enum class ActivityThemeType { RechargeDiams, UseDiams, Gift, None };

/// A tier or a pack of the theme event.
class ActivityItemsPlane : public DiamondEventRow {
public:
    void Describe(Fields& fields) override;

    void Init(ActivityThemeType kind, int id);
    void Fill(int tab, int id) override { Init(static_cast<ActivityThemeType>(tab), id); }
    void OnClcikCliam() override;

private:
    void ShowPack();
    /// Marks the tier or pays for the pack, and gives its row; nothing if there is nothing to grant.
    Shared<RewardRow> Take() const;

    Ref<SceneObject> img_diamsIcon;  ///< Beside a price; optional.
    ActivityThemeType m_ActivityThemeType = ActivityThemeType::None;
};

/// The theme event's window. The lobby keeps its button hidden.
class ActivityThemeUIWindow : public DiamondEventWindow {
public:
    ActivityThemeUIWindow() : DiamondEventWindow(AnimStep::Default()) {}

    static Ref<ActivityThemeUIWindow> Instance() { return instance; }

    using DiamondEventWindow::OnOpen;
    void OnOpen() override;
    void OnClose() override;
    /// Rebuilds the packs, if they are shown.
    void ResetBuyCount();

private:
    void Awake() override;
    int RowCount(int tab) const override;

    static inline Ref<ActivityThemeUIWindow> instance;
};

}  // namespace game
