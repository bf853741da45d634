#include "shop/purchases/pay_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/preferences.h"
#include "foundation/events/event_center.h"
#include "foundation/localisation/language_manager.h"
#include "foundation/tables/content_help.h"
#include "playerdata/account/user_data_manager.h"
#include "playerdata/rewards/item_tools.h"
#include "progression/seven_days/activity_7_days_config.h"
#include "services/analytics/analytics_agent_bridge.h"
#include "services/sdk/sdk_manager.h"
#include "shop/host/android_manager.h"
#include "shop/purchases/goods.h"
#include "shop/purchases/order_check.h"
#include "shop/purchases/product_config.h"
#include "shop/shop_texts.h"

namespace game {

namespace {

/// An order without an id cannot be told from the next one.
bool IsGranted(const OrderReport& order) {
    const std::string granted = SaveDataManager::GetString(PayManager::kGrantedOrdersKey);
    return !order.OrderId().empty() && Contains(Split(granted, '\t'), order.OrderId());
}

void NoteGranted(const OrderReport& order) {
    const std::string granted = SaveDataManager::GetString(PayManager::kGrantedOrdersKey);
    SaveDataManager::SetString(PayManager::kGrantedOrdersKey,
                               granted + (granted.empty() ? "" : "\t") + order.OrderId());
}

/// While the grant is not on the device, the host must keep the order.
void SaveAndConsume(const OrderReport& order) {
    SaveDataManager::FocusSave();
    if (Preferences::IsFlushed()) SDKManager::AndroidCtrl->CallJavaConsumeOrder(order.Handle());
}

void CountPayment(const ProductConfig& product) {
    UserPersisten& account = Account();
    account.SetPayCount(account.PayCount() + 1);
    account.SetPayTotal(account.PayTotal() + product.moneyEnglish);
    EventCenter::Broadcast(MyEventType::SaveDataPayTotalChange);
    if (!Goods::IsOnSale(product)) account.SetPayTotal_NoSale(account.PayTotal_NoSale() + product.moneyEnglish);
}

}  // namespace

void PayManager::Init() { Log::Info("[PayManager] 初始化完成"); }

void PayManager::Pay(const std::string& id) {
    EventCenter::Broadcast(MyEventType::PayStateClick, id);
    AnalyticsAgentBridge::Track("purchase_click", "");
    SDKManager::AndroidCtrl->Pay(id);
}

void PayManager::OnPayFail(const std::string& id, const std::string& code) {
    Log::Info("[PayManager] Fial:" + code);
    const bool isClosed = code == HostBilling::kClosedByPlayer;
    EventCenter::Broadcast(isClosed ? MyEventType::PayStatePlayerClose : MyEventType::PayStateFail, id);
    EventCenter::Broadcast(MyEventType::ShowGameTips, Localised(text::kPurchaseFailed));
}

// The order

void PayManager::VertifyPurchase(const std::string& orderInfo) {
    const OrderReport order(orderInfo);
    Log::Info("PayManager::支付验证信息:" + order.Masked());
    Log::Info("PayManager::" + ToText(ContentHelp::FindDicProductConfig(order.ProductId())->moneyEnglish));
    if (!order.IsComplete()) return Log::Error("支付验证信息长度不足:" + order.Masked());
    if (IsGranted(order)) return SaveAndConsume(order);

    // The bridge's object outlives scene loads, and so the check does.
    SDKManager::AndroidCtrl->StartTask(
        VertifyOrder(orderInfo, {this, [this, order](EMVertifyState state) { OnVerdict(order, state); }}));
}

Task PayManager::VertifyOrder(std::string orderInfo, Action<EMVertifyState> callback) {
    const OrderReport order(orderInfo);
    if (Device::IsEditor()) {
        callback(EMVertifyState::success);
    } else if (!order.HasOrderId()) {
        Log::Error("PayManager::验证信息长度错误" + order.Masked());
        callback(EMVertifyState::unknow);
    } else {
        co_await OrderCheck::Run(order, callback);
    }
}

void PayManager::OnVerdict(const OrderReport& order, EMVertifyState state) {
    Log::Info("PayManager::支付验证结果:" + ToText(state));
    if (state != EMVertifyState::success && state != EMVertifyState::testsuccess) return;

    // The host may have reported the order twice, and the other check may have ended first.
    if (!IsGranted(order)) {
        // Some goods save half-way. They and the order's id must reach the device together or not at all.
        const Preferences::FlushScope allOrNothing;
        OnPaySuccessful(order.ProductId(), state, false);
        NoteGranted(order);
        SaveDataManager::FocusSave();
    }
    SaveAndConsume(order);
}

// The grant

void PayManager::OnPaySuccessful(const std::string& id, EMVertifyState state, bool isRestory) {
    Log::Info("[PayManager] Successful:" + id);
    PayStateSuccessful(id);
    if (Device::IsEditor()) return;
    if (isRestory) {
        EventCenter::Broadcast(MyEventType::PayStateRestory, id);
    } else if (state == EMVertifyState::testsuccess) {
        EventCenter::Broadcast(MyEventType::PayStateTestSuccessful, id);
    } else if (state == EMVertifyState::success) {
        EventCenter::Broadcast(MyEventType::PayStateSuccessful, id);
    }
}

void PayManager::PayStateSuccessful(const std::string& id) {
    EventCenter::Broadcast(MyEventType::Activity7Days, seven_days_task::kPurchases, 1, true, false);
    const Shared<ProductConfig> product = ContentHelp::FindDicProductConfig(id);
    CountPayment(*product);
    Goods::Grant(*product);
    // The goods are out: whatever happens to the popup, the order must go on to be noted as granted.
    Guard("the purchase's rewards popup", ItemTools::ShowPendingAwards);
    EventCenter::Broadcast(MyEventType::RefreshStore);
}

}  // namespace game
