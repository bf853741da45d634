/*
 * A sandbox store whose unconsumed orders live in a ledger, mirrored in a file. Pay raises a
 * sheet, and its confirmation leads to Charge, which stores the order before reporting it to the
 * game. The order is reported again on each query until OnVertifyPurchaseOver removes it.
 */
#include "desktop/host/sandbox_billing.h"

#include <algorithm>

#include "desktop/host/host_screen.h"
#include "desktop/server/sandbox_token.h"
#include "engine/core/calendar.h"
#include "engine/core/files.h"
#include "engine/platform/device.h"

namespace game {
namespace {

constexpr const char* kNotOnSale = "4";
constexpr const char* kStoreError = "6";

void FailPayment(const std::string& product, const char* code) {
    Host::SendMessage(HostBilling::kListener, "PayFail", product + "," + code);
}

}  // namespace

void SandboxBilling::Order::Describe(Fields& fields) {
    fields("product", product);
    fields("id", id);
    fields("handle", handle);
}

void SandboxBilling::Ledger::Describe(Fields& fields) {
    fields("lastHandle", lastHandle);
    fields("unconsumed", unconsumed);
}

SandboxBilling::SandboxBilling(Ref<HostScreen> screen)
    : screen(screen), path(Device::DataDir() + "/sandbox_orders.json") {
    try {
        // Without a file the ledger starts empty, and so it does, after a logged error, if the
        // file cannot be read.
        if (const std::optional<std::string> saved = ReadFile(path)) ledger = FromJson<Ledger>(Json::Parse(*saved));
    } catch (const std::exception& error) {
        Log::Error(Format("The sandbox's orders in {0} cannot be read: {1}", path, error.what()));
    }
}

void SandboxBilling::SetSkuIDS(const std::string& ids) { productsOnSale = Split(ids, ','); }

void SandboxBilling::QuerySkuDetails(std::optional<std::string>, std::optional<std::string>) {
    Host::SendMessage(kListener, "QuerySkuDetailsComplete");
    // Hands over orders left from earlier runs once the details are announced.
    QueryPurchases();
}

void SandboxBilling::Pay(const std::string& id) {
    if (!productsOnSale.empty() && std::count(productsOnSale.begin(), productsOnSale.end(), id) == 0) {
        return FailPayment(id, kNotOnSale);
    }
    // Runs when the sheet closes, so the id is captured by value.
    const auto finish = [this, id](bool confirmed) { confirmed ? Charge(id) : FailPayment(id, kClosedByPlayer); };
    const Ref<HostCard> sheet = screen->Show("Host/PurchaseSheet", {this, finish});
    if (!sheet) return FailPayment(id, kStoreError);
    // Possible only after Show, which creates the sheet.
    sheet->CallByName("ShowProduct", {id});
}

void SandboxBilling::Charge(const std::string& product) {
    // The change is made on a copy, so a failed write leaves the ledger as it was.
    Ledger changed = ledger;
    const int handle = ++changed.lastHandle;
    // The handle tells apart two orders placed in the same second: after handle 4 the next id ends
    // in ".5".
    changed.unconsumed.push_back({product, Format("SANDBOX.{0}.{1}", Calendar::UnixSeconds(), handle), handle});
    // Stored before it is reported, so that an order cut off in between is found again by
    // QueryPurchases.
    if (!Keep(std::move(changed))) return FailPayment(product, kStoreError);
    // Keep has moved the copy into the ledger, so the last entry is the new order.
    Report(ledger.unconsumed.back());
}

void SandboxBilling::OnVertifyPurchaseOver(int handle) {
    Ledger changed = ledger;
    const auto consumed = [handle](const Order& order) { return order.handle == handle; };
    // An unknown handle, or one consumed already, removes nothing and spares the write.
    if (std::erase_if(changed.unconsumed, consumed) > 0) Keep(std::move(changed));
}

void SandboxBilling::QueryPurchases() {
    for (const Order& order : ledger.unconsumed) Report(order);
}

// Drops the orders but keeps the last handle, so that old handles are not given out again.
void SandboxBilling::__RemoveAllFXHP() { Keep({ledger.lastHandle, {}}); }

bool SandboxBilling::Keep(Ledger changed) {
    bool kept = false;
    Guard("The sandbox's orders", [&] {
        try {
            // The file is replaced first; `kept` turns true only if that did not throw, and the
            // ledger in memory follows it.
            ReplaceFile(path, ToJson(changed).Dump());
            kept = true;
        } catch (const FileError& error) {
            // A full disk or a locked folder: the payment fails, or the order waits to be consumed again.
            Log::Error(std::string("The sandbox's orders could not be kept: ") + error.what());
        }
    });
    if (kept) ledger = std::move(changed);
    return kept;
}

void SandboxBilling::Report(const Order& order) {
    const std::string token = SandboxToken(Device::PackageName(), order.product, order.id);
    // The listener gets one string of four fields parted by tabs: product, token, order id and
    // handle.
    Host::SendMessage(kListener, "VertifyPurchase", Join({order.product, token, order.id, ToText(order.handle)}, "\t"));
}

}  // namespace game
