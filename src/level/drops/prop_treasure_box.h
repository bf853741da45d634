#pragma once

#include "level/drops/prop_drop_base.h"

namespace engine {
class Animator;
}

namespace game {

class ObjectEntity;
class PropPickup;

/// A chest. It rolls the level's chest table and throws the items out in a fan.
class PropTreasureBox : public PropDropBase {
public:
    void Describe(Fields& fields) override;

    void OpenTreasure();
    void EnterRange();
    void Range(float value);
    void EndRange();

    Ref<Animator> animator;
    Ref<PropPickup> propPickup;  ///< The one that was spawned last.
    float showP = 1;             ///< How likely it is to be there at all.
    bool showProgress = true;
    Ref<SceneObject> _closeEffect;
    Ref<SceneObject> _openEffect;
    Ref<ObjectEntity> _objectEntity;
    DropList Infos;  ///< What it held.
    Shared<DropInfo> _info;

private:
    void Start() override;

    void ShowOpening();
    void Spawn(int index);
    void Throw(Ref<PropPickup> pickup, int index);
};

}  // namespace game
