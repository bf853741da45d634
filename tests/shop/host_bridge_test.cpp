/*
 * Checks the bridge between the game and the host's store in both directions. Going out, a
 * recording store replaces the host's billing and notes each call; coming in, messages are sent to
 * the listener by name, as a host would send them. The bridge exists once, and
 * SDKManager::AndroidCtrl and AndroidManager::Instance must refer to the same object.
 */
#include <gmock/gmock.h>

#include "engine/platform/host.h"
#include "foundation/tables/content_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/host/android_manager.h"
#include "shop/purchases/product_config.h"
#include "support/game_fixture.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// All calls go into one list, so the tests check their order across the methods as well as their
// contents.
struct RecordingStore : HostBilling {
    void SetSkuIDS(const std::string& ids) override { calls.push_back("ids " + ids); }
    void SetSpacialList(const std::string& ids) override { calls.push_back("special " + ids); }
    void QuerySkuDetails(std::optional<std::string>, std::optional<std::string>) override { calls.push_back("query"); }
    void Pay(const std::string& id) override { calls.push_back("pay " + id); }
    void OnVertifyPurchaseOver(int handle) override { calls.push_back(Format("consume {0}", handle)); }

    std::vector<std::string> calls;
};

using HostBridge = testing::GameFixture;

TEST_F(HostBridge, TheStoreHearsOfWhatHasAPriceInTheCurrentLanguage) {
    Boot();
    const auto store = MakeShared<RecordingStore>();
    Host::Services().billing = store;
    auto& products = ContentManager::Instance().DicProductConfig;
    products.Clear();
    // Every product costs 6 in Chinese but "elsewhere" has no English price, so it is left out.
    // The ids keep the order in which they were added, giving "b,a" and not "a,b".
    for (const auto& [id, dollars] : {std::pair{"b", 1.f}, {"elsewhere", 0.f}, {"a", 2.f}}) {
        const Shared<ProductConfig> product = products.Add(id, MakeShared<ProductConfig>());
        product->moneyEnglish = dollars;
        product->moneyChinese = 6;
    }
    // Runs this step again after Boot, now with the recording store and the changed products in
    // place.
    SDKManager::InitAfterGameConfigLoaded();
    SDKManager::AndroidCtrl->Pay("a");
    SDKManager::AndroidCtrl->CallJavaConsumeOrder(4);
    EXPECT_THAT(store->calls, ElementsAre("ids b,a", "special ", "query", "pay a", "consume 4"));
}

TEST_F(HostBridge, AHostWithoutAStoreDoesNotStopTheStart) {
    StartBare();
    // The billing has to be gone before Boot, since the start itself looks for it.
    Host::Services().billing = nullptr;
    Boot();
    EXPECT_TRUE(Logged("没取到安卓实例"));
    // Must pass without a store too; a crash here would fail the test.
    SDKManager::AndroidCtrl->CallJavaConsumeOrder(4);
}

TEST_F(HostBridge, MessagesReachTheOneBridgeAndAMalformedFailureIsDropped) {
    Boot();
    // The text of a PayFail needs a comma to be taken apart. Without one the message is logged and
    // goes no further.
    Host::SendMessage(HostBilling::kListener, "PayFail", "no comma");
    Host::SendMessage(HostBilling::kListener, "CheckRestore", "a");
    Host::SendMessage(HostBilling::kListener, "QuerySkuDetailsFail");
    Do("wait 0.1");
    EXPECT_TRUE(Logged("[AndroidManager] PayFail:no comma"));
    EXPECT_TRUE(Logged("[AndroidManager] QuerySkuDetailsFail"));

    // A second bridge is reported as a fault, and the first one stays in place.
    AndroidManager::Create();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Instance != NUll")));
    EXPECT_EQ(AndroidManager::Instance, SDKManager::AndroidCtrl);
}

}  // namespace
}  // namespace game
