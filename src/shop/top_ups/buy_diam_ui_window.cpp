/*
 * Refreshes the window's diamond packs at every `RefreshStore` event between `Start` and
 * `OnDestroy`, in addition to the refresh that each opening does.
 */
#include "shop/top_ups/buy_diam_ui_window.h"

#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(BuyDiamUIWindow);

void BuyDiamUIWindow::Describe(Fields& fields) {
    UIWindowBase::Describe(fields);
    fields("packs", packs);
}

void BuyDiamUIWindow::Start() {
    EventCenter::Addlistener(MyEventType::RefreshStore, this, &BuyDiamUIWindow::SetBuyState);
}

void BuyDiamUIWindow::OnDestroy() {
    EventCenter::Removelistener(MyEventType::RefreshStore, this, &BuyDiamUIWindow::SetBuyState);
}

}  // namespace game
