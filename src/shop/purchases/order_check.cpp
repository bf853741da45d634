/*
 * Has a server check a paid order and hands the verdict to a callback. Run sends the request built
 * by RequestFor, waits for the reply and passes the body of a 200 response to JudgeBody. That
 * reads the reply's code first, then tells test orders from real ones. The steps are reported to
 * analytics along the way. No state is kept between runs, as all that a check needs travels in its
 * OrderReport.
 */
#include "shop/purchases/order_check.h"

#include <fmt/format.h>

#include "engine/platform/device.h"
#include "engine/platform/host.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "foundation/tables/content_help.h"
#include "services/analytics/analytics_suite_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/purchases/product_config.h"

namespace game {

namespace {

using Verdict = PayManager::EMVertifyState;

constexpr const char* kMask = "***";
constexpr const char* kAccepted = "0";
// Compared with purchaseType inside the reply's data, whereas kAccepted is compared with the
// reply's code. The two values are independent of each other.
constexpr const char* kTestPurchase = "0";
constexpr int kStatusOk = 200;

void Report(const std::string& event, const Json& parameters = {}) {
    SDKManager::AnalyticsSuiteMgr->SuiteEvent(event, parameters);
}

float PriceOf(const OrderReport& order) { return ContentHelp::FindDicProductConfig(order.ProductId())->moneyEnglish; }

Json Sku(const OrderReport& order) { return Json::Object({{"sku", order.ProductId()}}); }

Json Revenue(const OrderReport& order) {
    Json parameters = Sku(order);
    // Fits PriceOf, which reads moneyEnglish whatever language the player uses.
    parameters[AnalyticsSuite::kCurrency] = "USD";
    parameters[AnalyticsSuite::kValue] = PriceOf(order);
    return parameters;
}

// The request

/// The service expects the float widened and written to 15 digits, and never as an integer: 0.990000009536743, 6.0.
Json Amount(float price) {
    // Fifteen digits turn the float 0.99 into 0.990000009536743, while 6 comes out as "6" and gets
    // ".0" added. The search includes "e" so that nothing is appended after an exponent.
    std::string digits = fmt::format("{:.15g}", static_cast<double>(price));
    if (digits.find_first_of(".e") == std::string::npos) digits += ".0";
    return Json::NumberSpelled(digits);
}

HttpRequest RequestFor(const OrderReport& order) {
    Json body = Json::Object({{"packageName", Device::PackageName()},
                              {"productId", order.ProductId()},
                              {"purchaseToken", order.Token()},
                              {"orderId", order.OrderId()}});
    // A price that cannot be read is logged and the request goes out without an amount, so the
    // order is still checked.
    try {
        const float price = PriceOf(order);
        body["amount"] = Amount(price);
    } catch (const std::exception& error) {
        Log::Error(Format("PayManager:: {0}", error.what()));
    }
    // As redirects are not followed, one comes back with a status other than 200, which Run treats
    // as serverconnectfailed.
    return {.url = Format("{0}:{1}{2}", Settings::Text("orderCheck.server"), Settings::Int("orderCheck.port"),
                          Settings::Text("orderCheck.path")),
            .method = "POST",
            .headers = {{"Content-Type", "application/json"}},
            .body = body.Dump(),
            .followRedirects = false};
}

// The reply

/// "data" is a text that holds a JSON object. Anything else there makes it a real order.
bool ReportIfTestOrder(const OrderReport& order, const Json& reply) {
    try {
        const Json data = Json::Parse(reply.At("data").AsText());
        if (!data.IsObject()) data.Fail("expected an object");
        // A missing purchaseType is a normal case and means a real order, so it returns without an
        // error in the log.
        if (!data.Has("purchaseType") || data.At("purchaseType").AsText() != kTestPurchase) return false;
        Report("VertifyOrderRequestTestSuccess", Revenue(order));
        Log::Info("PayManager::测试订单, 结束协程");
        return true;
    } catch (const std::exception& error) {
        Log::Error(Format("PayManager::判断是否为测试订单出错:{0}", error.what()));
        return false;
    }
}

void ReportRealOrder(const OrderReport& order) {
    try {
        Report("VertifyOrderRequestSuccess", Revenue(order));
    } catch (const std::exception& error) {
        // Revenue is built before the event is sent. If the price fails there, nothing has gone
        // out yet, and the event is sent with the product id alone.
        Report("VertifyOrderRequestSuccess", Sku(order));
        Log::Error(Format("内购成功事件参数发送失败:{0}", error.what()));
    }
    Log::Info("PayManager::支付验证成功");
}

std::optional<Json> ParseObject(const std::string& text) {
    try {
        Json json = Json::Parse(text);
        // Valid JSON that is no object, such as a list, falls through to the same log line and
        // empty result as text that cannot be parsed.
        if (json.IsObject()) return json;
    } catch (const std::exception&) {
    }
    Log::Error("PayManager::the order check's reply is no JSON object");
    return std::nullopt;
}

std::optional<Verdict> JudgeBody(const OrderReport& order, const std::string& body) {
    // The token stays out of the log and out of the reports, which the analytics keep.
    const std::string shown = order.Token().empty() ? body : Replace(body, order.Token(), kMask);
    Log::Info("PayManager::请求支付验证成功:" + shown);
    // Parses the body as received. The masked copy serves the log and the reports.
    const std::optional<Json> reply = ParseObject(body);
    if (!reply) return std::nullopt;

    if (!reply->Has("code")) {
        Report(
            "VertifyOrderRequestFailed",
            Json::Object(
                {{"msg", shown}, {"sku", order.ProductId()}, {"purchaseToken", kMask}, {"orderID", order.OrderId()}}));
        return Verdict::fail;
    }
    const Json& codeValue = reply->At("code");
    // The code may arrive as the number 0 or the text "0". Dump turns the number into "0", while a
    // text is read directly because dumping it would add quotes.
    const std::string code = codeValue.IsText() ? codeValue.AsText() : codeValue.Dump();
    Report("VertifyOrderServerCode_" + code);
    if (code != kAccepted) {
        Report("VertifyOrderRequestFailed");
        return Verdict::fail;
    }
    // Must come before ReportRealOrder, so that a test purchase is not also reported as a real
    // one.
    if (ReportIfTestOrder(order, *reply)) return Verdict::testsuccess;
    ReportRealOrder(order);
    return Verdict::success;
}

}  // namespace

std::string OrderReport::Masked() const {
    // Works on a copy, so the order keeps its token for the request. A report too short to hold a
    // token is joined as it is.
    std::vector<std::string> shown = fields;
    if (Count(shown) > kToken) shown.at(kToken) = kMask;
    return Join(shown, "\t");
}

// Both parameters are taken by value because the coroutine outlives the call: references to the
// caller's variables could dangle after the co_await.
Task OrderCheck::Run(OrderReport order, Action<Verdict> verdict) {
    Report("VertifyOrderStart", Sku(order));
    const Shared<HttpCall> call = Http::Send(RequestFor(order));
    co_await Http::Reply(call);

    const HttpResponse& response = call->Response();
    // Without a usable response there is no status to judge, so this ends the run before the
    // status check.
    if (response.Failed()) {
        Log::Error("网络错误:" + response.error);
        verdict(Verdict::offline);
        Report("VertifyOrderOffline");
        co_return;
    }
    Report(Format("VertifyOrderResponseCode_{0}", response.status));
    // An HTTP status other than 200 gives its own verdict, distinct from fail, which JudgeBody
    // gives when the server answered but did not accept the order.
    if (response.status != kStatusOk) {
        Log::Info("PayManager::请求支付验证失败 " + response.error);
        verdict(Verdict::serverconnectfailed);
    } else if (const std::optional<Verdict> result = JudgeBody(order, response.body)) {
        verdict(*result);
    }
}

}  // namespace game
