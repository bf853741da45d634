/*
 * Connects the game with the host application in both directions. Outgoing calls fetch the
 * activity or billing service from Host::Services each time, so no copy is held here. Incoming
 * messages arrive at the methods that Describe registers by name, and payment results go on to
 * SDKManager::PayMgr. For the product query, the list of ids is handed over first and the query
 * started after it.
 */
#include "shop/host/android_manager.h"

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "foundation/tables/content_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/purchases/pay_manager.h"
#include "shop/purchases/product_config.h"

namespace game {

namespace {

constexpr std::int64_t kShortVibrationMs = 20;

Shared<HostActivity> Activity() { return Host::Services().activity; }
Shared<HostBilling> Billing() { return Host::Services().billing; }

}  // namespace

REGISTER_COMPONENT(AndroidManager);

Ref<AndroidManager> AndroidManager::Create() {
    // The object carries the listener name that HostBilling defines, and it outlives scene changes
    // so that a late answer still finds it.
    const Ref<SceneObject> object = SceneObject::Create(HostBilling::kListener);
    object->KeepAcrossScenes();
    return object->AddComponent<AndroidManager>();
}

bool AndroidManager::AABBCC1() { return Activity()->AABBCC1(); }

void AndroidManager::Describe(Fields& fields) {
    // The texts are the names under which the host reaches these methods. A C++ method can be
    // renamed freely, but its text has to stay in step with the host.
    fields.Method("VertifyPurchase", this, &AndroidManager::VertifyPurchase);
    fields.Method("PayFail", this, &AndroidManager::PayFail);
    fields.Method("QuerySkuDetailsComplete", this, &AndroidManager::QuerySkuDetailsComplete);
    fields.Method("QuerySkuDetailsFail", this, &AndroidManager::QuerySkuDetailsFail);
    fields.Method("CheckRestore", this, &AndroidManager::CheckRestore);
}

void AndroidManager::Awake() {
    // Throws before Instance is assigned, so a second component leaves the first one in place.
    if (Instance) throw Error("Instance != NUll");
    Instance = this;
}

void AndroidManager::Start() { Device::KeepScreenAwake(); }

// The store

void AndroidManager::InitPayConfig() {
    std::vector<std::string> ids;
    for (const auto& [id, product] : ContentManager::Instance().DicProductConfig) {
        if (product->money() > 0) ids.push_back(id);
    }
    if (!Billing()) {
        Log::Error("没取到安卓实例");
        return;
    }
    // The ids travel as one text with commas between them, so an id must not contain a comma. This
    // has to come before QuerySkuDetails, which is given no ids itself.
    Billing()->SetSkuIDS(Join(ids, ","));
    Billing()->SetSpacialList("");
    Billing()->QuerySkuDetails(std::nullopt, std::nullopt);
}

void AndroidManager::Pay(const std::string& id) {
    Log::Info("[AndroidManager] Pay:" + id);
    Billing()->Pay(id);
}

void AndroidManager::CallJavaConsumeOrder(int i) {
    Log::Info(Format("[AndroidManager] CallJavaConsumeOrder:{0}", i));
    // Without a billing service the call ends at the log line and the order is not consumed.
    if (Billing()) Billing()->OnVertifyPurchaseOver(i);
}

void AndroidManager::QueryPurchases() { Billing()->QueryPurchases(); }

void AndroidManager::__test() {
    Log::Info("[AndroidManager] __test");
    Log::Info("[AndroidManager] __test:" + Billing()->Test("Hello Android"));
}

void AndroidManager::__RemoveAllFXHP() { Billing()->__RemoveAllFXHP(); }

// The activity

void AndroidManager::ShortVibrate() { Activity()->VibratorOn(kShortVibrationMs); }

void AndroidManager::ShowNotification(const std::string& appName, const std::string& title, const std::string& content,
                                      int delaySeconds, bool isDaily, int requestCode) {
    Activity()->ShowNotification(appName, title, content, delaySeconds, isDaily, requestCode);
}

void AndroidManager::ShowProductView() { Activity()->ShowProductView(); }

// The host's messages

void AndroidManager::VertifyPurchase(std::string orderInfo) { SDKManager::PayMgr->VertifyPurchase(orderInfo); }

void AndroidManager::PayFail(std::string idAndCode) {
    Log::Info("[AndroidManager] PayFail:" + idAndCode);
    const std::vector<std::string> pieces = Split(idAndCode, ',');
    // A message such as "abc,7" gives the product id "abc" and the code "7". One without a comma
    // yields a single piece and is just logged, and pieces after the second are ignored.
    if (Count(pieces) >= 2) SDKManager::PayMgr->OnPayFail(pieces.at(0), pieces.at(1));
}

// Both outcomes of the query are just logged, and change no state here.
void AndroidManager::QuerySkuDetailsComplete() { Log::Info("[AndroidManager] QuerySkuDetailsComplete"); }

void AndroidManager::QuerySkuDetailsFail() { Log::Info("[AndroidManager] QuerySkuDetailsFail"); }

}  // namespace game
