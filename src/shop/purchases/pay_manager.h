#pragma once

#include "foundation/prelude.h"

namespace game {

struct OrderReport;

/// Runs every purchase: the host takes the money, the order-check service verifies the order, the goods are granted
/// and saved, and only then is the order consumed. The host reports an unconsumed order again at the next start.
class PayManager : public SharedObject {
public:
    NESTED_ENUM(EMVertifyState, success, testsuccess, fail, unknow, offline, serverconnectfailed);
    NESTED_ENUM(PayState, Fail, Successful, Click, Close, RestorySuccessful, TestSuccess);

    /// The saved record's entry that lists the ids of the granted orders, parted by TABs.
    static constexpr const char* kGrantedOrdersKey = "GrantedOrders";

    void Init();
    void Pay(const std::string& id);

    // The host's answers
    /// `orderInfo` is the product id, the purchase token, the order id and the consume handle, parted by TABs.
    void VertifyPurchase(const std::string& orderInfo);
    void OnPayFail(const std::string& id, const std::string& code);

    /// Asks the order-check service once. A reply that is no JSON object gives no result.
    static Task VertifyOrder(std::string orderInfo, Action<EMVertifyState> callback);

    /// The grant and its announcement.
    void OnPaySuccessful(const std::string& id, EMVertifyState state, bool isRestory);
    /// Counts the payment, and hands out and shows the goods.
    void PayStateSuccessful(const std::string& id);

private:
    void OnVerdict(const OrderReport& order, EMVertifyState state);
};

}  // namespace game
