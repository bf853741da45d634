#pragma once

#include "foundation/prelude.h"

namespace engine {
class Animator;
}

namespace game {

class EquipInfos;

/// Plays the previewed hero's idle, which goes with its body fashion and weapon, and a flourish now and then.
class RoleIdle : public Component {
public:
    void UpdateFashion();
    void ChangeModel(Shared<EquipInfos> equipDataBase);
    void SetPlayerNewState();
    void PlayerAnimState(const std::string& name);
    void ShowAnim_Trigger();

    Ref<Animator> animator;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    Task Flourish();

    int m_currFashionType = 0;
    std::string m_currWeaponType;
    TaskHandle flourishing;
};

}  // namespace game
