#pragma once

#include "foundation/prelude.h"

namespace game {

/// Runs every purchase, from the button to the grant.
class PayManager : public SharedObject {  // UNBUILT
public:
    NESTED_ENUM(PayState, Fail, Successful, Click, Close, RestorySuccessful, TestSuccess);

    void Init() {}
    void VertifyPurchase(const std::string& /*orderInfo*/) {}
    void OnPayFail(const std::string& /*id*/, const std::string& /*code*/) {}
};

}  // namespace game
