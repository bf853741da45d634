/*
 * Drives the shared retry prompt on a scene object that is switched on and off. `Init` binds the
 * button, hides the object and waits for InitComplete to move it under the pop-up layer. `Show`
 * collects callbacks, which `Retry` then runs.
 */
#include "services/network/net_work_retry_manager.h"

#include "foundation/events/event_center.h"
#include "ui/windows/ui_layer_manager.h"
#include "ui/windows/ui_manager.h"

namespace game {

REGISTER_COMPONENT(NetWorkRetryManager);

void NetWorkRetryManager::Init() {
    SetInstance(this);
    BindButton({this, &NetWorkRetryManager::Retry});
    Object()->SetActive(false);
    EventCenter::AddlistenerOnce(MyEventType::InitComplete, this, &NetWorkRetryManager::JoinPopUpLayer);
}

void NetWorkRetryManager::JoinPopUpLayer() {
    Object()->SetParent(UIManager::UILayerManager()->GetUICameraDataByKey().m_PopUpLayerParent, false);
}

void NetWorkRetryManager::Show(const Action<>& retryCallback, bool showRetrying) {
    AddRetry(retryCallback);
    Offer(*Object(), showRetrying);
    Object()->SetActive(true);
}

void NetWorkRetryManager::Hide() {
    m_retryList.clear();
    Object()->SetActive(false);
}

void NetWorkRetryManager::Retry() {
    // When the prompt stays in its retrying state, it is up to the caller to end it with `Hide`.
    if (!RunRetries()) Hide();
}

}  // namespace game
