#pragma once

#include "shop/purchases/pay_manager.h"

namespace game {

/// What the host says of a paid order. Asking for a field that it lacks throws.
struct OrderReport {
    explicit OrderReport(const std::string& orderInfo) : fields(Split(orderInfo, '\t')) {}

    const std::string& ProductId() const { return fields.at(kProduct); }
    const std::string& Token() const { return fields.at(kToken); }
    const std::string& OrderId() const { return fields.at(kOrder); }
    int Handle() const { return ParseInt(fields.at(kHandle)); }

    bool HasOrderId() const { return Count(fields) > kOrder; }
    bool IsComplete() const { return Count(fields) > kHandle; }
    /// The report for the log: without its token.
    std::string Masked() const;

private:
    static constexpr int kProduct = 0, kToken = 1, kOrder = 2, kHandle = 3;

    std::vector<std::string> fields;
};

/// The exchange with the order-check service.
namespace OrderCheck {

/// Posts the order, without a time-out or a retry, and passes on the verdict if the reply holds one.
Task Run(OrderReport order, Action<PayManager::EMVertifyState> verdict);

}  // namespace OrderCheck

}  // namespace game
