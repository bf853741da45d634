#pragma once

#include <gmock/gmock.h>

#include "foundation/events/event_center.h"
#include "playerdata/account/user_data_manager.h"
#include "services/sdk/sdk_manager.h"
#include "shop/battle_pass/war_makes_data.h"
#include "shop/purchases/pay_manager.h"
#include "shop/store/stor_data.h"
#include "support/game_fixture.h"

namespace game::testing {

/// The whole game, with short ways to the shop's records.
class ShopFixture : public GameFixture {
protected:
    static StorData& Store() { return *Account().storData; }
    static WarMakesData& Pass() { return *Account().makesData; }

    /// Makes that the player's current chapter, with so many levels passed.
    static void Reach(int chapter, int passed) {
        for (const Chapter& each : Account().chapterDatas()) {
            each.chapterDataSava->isLock = each.chapterData.chapter <= chapter;
            each.chapterDataSava->isPass = each.chapterData.chapter < chapter;
            each.chapterDataSava->passLevel = each.chapterDataSava->isPass ? each.chapterData.maxLevel : 0;
        }
        Account().GetLockMaxLevel().chapterDataSava->passLevel = passed;
    }

    /// The goods of a product, without the host.
    static void Grant(const std::string& productId) { SDKManager::PayMgr->PayStateSuccessful(productId); }

    static int Held(const std::string& prop) {
        const Shared<PropInfo> stack = Props().GetInfo(prop);
        return stack ? stack->Number : 0;
    }

    /// From now on, collects the payloads of an event that has one text.
    void Collect(MyEventType event, std::vector<std::string>& heard) {
        EventCenter::Addlistener(event, this, [&heard](std::string text) { heard.push_back(text); });
    }
};

}  // namespace game::testing
