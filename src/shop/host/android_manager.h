#pragma once

#include <string>

#include "foundation/prelude.h"

namespace game {

/// The game's link to the host application: calls into its activity and its store, and the messages that come back.
class AndroidManager : public Component {
public:
    static inline Ref<AndroidManager> Instance;

    static Ref<AndroidManager> Create();
    /// The host's debug switch.
    static bool AABBCC1();

    /// Offers the host's messages by name.
    void Describe(Fields& fields) override;
    void Init() {}

    /// Tells the store which products have a price in the current language.
    void InitPayConfig();
    void Pay(const std::string& id);
    /// Consumes the order with that handle.
    void CallJavaConsumeOrder(int i);
    void QueryPurchases();
    void __test();
    void __RemoveAllFXHP();

    void ShortVibrate();
    void ShowNotification(const std::string& appName, const std::string& title, const std::string& content,
                          int delaySeconds, bool isDaily, int requestCode);
    void ShowProductView();

private:
    void Awake() override;
    void Start() override;

    // The host's messages
    void VertifyPurchase(std::string orderInfo);
    void PayFail(std::string idAndCode);
    void QuerySkuDetailsComplete();
    void QuerySkuDetailsFail();
    void CheckRestore(std::string /*id*/) {}
};

}  // namespace game
