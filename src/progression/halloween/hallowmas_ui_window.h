#pragma once

#include "progression/events/diamond_event_window.h"

namespace game {

class PanelTitle;

/// The tabs of the Halloween event.
enum class HallowmasType { RechargeDiams, UseDiams, Exchange, None };

/// A tier or an exchange of the Halloween event. It shows no items, and its button only clicks.
class ItemsPlane : public DiamondEventRow {
public:
    void Describe(Fields& fields) override;

    void Init(HallowmasType kind, int id);
    void Fill(int tab, int id) override { Init(static_cast<HallowmasType>(tab), id); }
    void OnClcikCliam() override;

private:
    void ShowExchange();

    Ref<PropItem_New> targetItem;  ///< The prize's cell.
    HallowmasType m_HallowmasType = HallowmasType::None;
    bool isFull = false;  ///< The bag holds all that the exchange takes.
};

/// The Halloween event's window, which needs the account's `HallowmasData`. The lobby keeps its button hidden.
class HallowmasUIWindow : public DiamondEventWindow {
public:
    HallowmasUIWindow() : DiamondEventWindow(AnimStep::DirectCompletion()) {}

    static Ref<HallowmasUIWindow> Instance() { return instance; }

    void Describe(Fields& fields) override;
    using DiamondEventWindow::OnOpen;
    void OnOpen() override;
    void OnClose() override;

private:
    static constexpr float kCountdownStep = 1;

    void Awake() override;
    void Update() override;
    int RowCount(int tab) const override;

    static inline Ref<HallowmasUIWindow> instance;

    Ref<PanelTitle> panelTitle;
    Ref<Text> txt_time;
    float _time = kCountdownStep;  ///< Since the countdown was written; the first frame writes it.
};

}  // namespace game
