#pragma once

#include "foundation/prelude.h"

namespace engine {
class AnimatorController;
}

namespace game {

/// The hero's body: parts on one skeleton, each made when it is first needed and from then on only shown and hidden.
class PlayerCombineModel : public Component {
public:
    static constexpr const char* kAddress = "Models/PlayerModels/PlayerCombineModel";

    /// The kinds of part. `Tou` is the head, and a `Fashion` takes the place of all the others.
    enum class EMComponent { Grament, Pants, Shoe, Tou, Fashion, max };

    void Describe(Fields& fields) override;

    /// Shows that part. A garment brings its head along.
    void UpdateModel(EMComponent c, int index);
    static void SetObjLayer(Ref<SceneObject> obj, int l) { obj->SetLayerRecursively(l); }
    void RebindBone(Ref<SceneObject> skinObj);

    Ref<SceneObject> objSkeleton;  ///< It carries the animator.
    Ref<SceneObject> weaponPos;
    std::vector<Shared<AnimatorController>> runtimeAnimators;  ///< Unarmed, handgun, rifle, shotgun, boomerang.

private:
    static constexpr int kNoPart = -1;

    void CreatePart(EMComponent c, int index);
    void ShowOnly(EMComponent c, int index);

    std::map<EMComponent, std::map<int, Ref<SceneObject>>> dicHuman;
    std::vector<Ref<SceneObject>> vecBones;
};

}  // namespace game
