#pragma once

#include <string>
#include <vector>

#include "engine/platform/host.h"
#include "foundation/prelude.h"

namespace game {

class HostScreen;

/// A store that charges nothing. Like a real one it keeps each order, across restarts, until the game consumes it.
class SandboxBilling : public HostBilling, public Tracked {
public:
    explicit SandboxBilling(Ref<HostScreen> screen);

    void SetSkuIDS(const std::string& ids) override;
    void QuerySkuDetails(std::optional<std::string>, std::optional<std::string>) override;
    void Pay(const std::string& id) override;
    void OnVertifyPurchaseOver(int handle) override;
    void QueryPurchases() override;
    void __RemoveAllFXHP() override;

private:
    /// A purchase that the game has not consumed yet.
    struct Order {
        void Describe(Fields& fields);

        std::string product;
        std::string id;
        int handle = 0;
    };

    /// What the sandbox keeps in its file between starts.
    struct Ledger {
        void Describe(Fields& fields);

        int lastHandle = 0;
        std::vector<Order> unconsumed;
    };

    void Charge(const std::string& product);
    /// The ledger changes only if the file has.
    bool Keep(Ledger changed);
    static void Report(const Order& order);

    Ref<HostScreen> screen;
    std::string path;
    Ledger ledger;
    std::vector<std::string> productsOnSale;  ///< Until the game names them, anything is.
};

}  // namespace game
