/*
 * Keeps a previewed hero's idle animation in step with the worn weapon family and body fashion,
 * and plays a flourish at random intervals. Change events are compared with the last applied
 * state, and only a difference leads to SetPlayerNewState, which picks the idle and restarts the
 * flourish loop. The animator is assigned from outside, and nothing plays until it is there.
 */
#include "progression/appearance/role_idle.h"

#include "actors/hero/body_fashion.h"
#include "engine/animation/animator.h"
#include "equipment/manager/equip_manager.h"
#include "equipment/model/equip_tools.h"
#include "foundation/events/event_center.h"

namespace game {

REGISTER_COMPONENT(RoleIdle);

namespace {

constexpr int kShortestWait = 6;
constexpr int kLongestWait = 14;
constexpr float kFlourishStartTime = 2;

/// An idle's name holds its weapon family's position here, from 1.
constexpr std::array kFamilies{subclass::kBoomerang, subclass::kLightning, subclass::kGun};

const char* IdlePrefix(int body) {
    switch (body) {
        case body_fashion::kVampire: return "XiXueGui";
        case body_fashion::kSuit: return "XiZhuang";
        case body_fashion::kCowboy: return "NiuZai";
        case body_fashion::kClown: return "XiaoChou";
        case body_fashion::kDeathGod: return "SiShen";
        // This covers both no body fashion and one without idles of its own.
        default: return "Default";
    }
}

}  // namespace

void RoleIdle::Awake() { EventCenter::Addlistener(MyEventType::FashionWearChange, this, &RoleIdle::UpdateFashion); }

void RoleIdle::OnEnable() { EquipManager::Instance().changeEquip += {this, &RoleIdle::ChangeModel}; }

void RoleIdle::OnDisable() {
    if (const auto equipment = EquipManager::Existing()) equipment->changeEquip -= {this, &RoleIdle::ChangeModel};
}

void RoleIdle::OnDestroy() {
    EventCenter::Removelistener(MyEventType::FashionWearChange, this, &RoleIdle::UpdateFashion);
}

void RoleIdle::UpdateFashion() {
    if (body_fashion::Worn() != m_currFashionType) SetPlayerNewState();
}

void RoleIdle::ChangeModel(Shared<EquipInfos> equipDataBase) {
    const bool isWeapon = equipDataBase->equipType == AllEquipType::Weapon;
    if (isWeapon && equipDataBase->subclassType != m_currWeaponType) SetPlayerNewState();
}

void RoleIdle::SetPlayerNewState() {
    // Leaving before the stored types change means that a later event still sees the difference
    // and applies it.
    if (!Object()->IsActive() || !animator) return;

    m_currWeaponType = EquipTools::GetEquipUse(AllEquipType::Weapon)->equipInfos->subclassType;
    m_currFashionType = body_fashion::Worn();
    Log::Info(Format("时装id :{0}   武器类型  :{1}", m_currFashionType, m_currWeaponType));

    // With the default body and the second family, the name is "Default_WQ2_Stand". A weapon
    // outside the three families keeps the current animation.
    const int family = IndexOf(kFamilies, m_currWeaponType);
    if (family >= 0) PlayerAnimState(Format("{0}_WQ{1}_Stand", IdlePrefix(m_currFashionType), family + 1));
    // The old loop is stopped first so that two never trigger flourishes side by side.
    flourishing.Stop();
    flourishing = StartTask(Flourish());
}

void RoleIdle::PlayerAnimState(const std::string& name) { animator->Play(name); }

void RoleIdle::ShowAnim_Trigger() { animator->SetTrigger("IsShow"); }

Task RoleIdle::Flourish() {
    for (;;) {
        co_await Seconds(static_cast<float>(Random::Range(kShortestWait, kLongestWait + 1)));
        ShowAnim_Trigger();
        // The pause gives the flourish time to start, so that the length read next is its own and
        // the next random wait begins after it ends.
        co_await Seconds(kFlourishStartTime);
        co_await Seconds(animator->CurrentLength());
    }
}

}  // namespace game
