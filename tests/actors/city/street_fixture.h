#pragma once

#include "combat/damage/damage_manager.h"
#include "engine/assets/assets.h"
#include "engine/scene/scenes.h"
#include "screens/battle_fixture.h"

namespace game::testing {

/// A quiet level, free from x -10 to 20, in which a test places things from "City/".
class StreetFixture : public BattleFixture {
protected:
    using Buttons = std::vector<std::pair<bool, int>>;

    void SetUp() override {
        BattleFixture::SetUp();
        Enter();
        Hero()->playerInfo->SetEvade(0);
        EventCenter::Addlistener(MyEventType::ShowInteractionBtn, GameManager::Instance().Get(),
                                 [this](bool show, int kind, Ref<BaseEntity>) { buttons.emplace_back(show, kind); });
    }

    /// `more` is further lines of its node.
    Ref<SceneObject> Place(const std::string& name, float x, float z, const std::string& more = {}) {
        const std::string address = Format("Test/Placed{0}", ++placed);
        Assets::Define(address, Format("use: City/{0}\nposition: [{1}, 0, {2}]\n", name, x, z) + more);
        return Instantiate(Assets::LoadTemplate(address));
    }

    void Wait(float seconds) { Do(Format("wait {0}", seconds)); }
    static void MoveHero(float x, float z) { Hero()->Object()->SetPosition({x, 0, z}); }
    static void Pause(bool isPausing) { EventCenter::Broadcast(MyEventType::GamePause, isPausing); }
    static void Hit(Ref<SceneObject> thing, float damage) {
        DamageManager::TransmitDamage(Hero(), thing->GetComponent<BaseEntity>(), {.damage = damage});
    }
    /// Of the hero's maximum health.
    static int PercentLost() { return RoundToInt(100 - 100 * Hero()->baseInfo->Hp() / Hero()->baseInfo->MaxHp()); }

    Buttons buttons;  ///< Each announcement: whether it shows, and its kind.

private:
    int placed = 0;
};

}  // namespace game::testing
