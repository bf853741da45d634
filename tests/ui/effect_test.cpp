/*
 * Checks that finished UI effects return to a pool and come out oldest first, that a timed effect
 * ends without help, and that greying a button swaps its image's material. The pool is tested by
 * identity: the scene object of a finished effect must be the very one handed out next.
 */
#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "ui/effects/ui_effect_data.h"
#include "ui/effects/ui_effect_manager.h"
#include "ui/tools/ui_tools.h"
#include "ui/ui_fixture.h"

namespace game {
namespace {

using Effects = UiFixture;

const std::string kGlow = UIEffectTools::EquipGrade5 + "0_sceneui";

TEST_F(Effects, ComeBackOnceAndOldestFirst) {
    const auto first = UIEffectTools::GetEffect(kGlow, canvas, 0.8f), second = UIEffectTools::GetEffect(kGlow, canvas);
    EXPECT_EQ(first->obj->LocalScale(), Vec3(0.8f));
    // Completing twice must not pool the object twice, or the last request below would get
    // second->obj again in place of first->obj.
    second->OnComplete();
    second->OnComplete();
    first->OnComplete();
    EXPECT_FALSE(first->obj->IsActive());
    EXPECT_EQ(UIEffectTools::GetEffect(kGlow, canvas)->obj, second->obj);
    EXPECT_EQ(UIEffectTools::GetEffect(kGlow, canvas)->obj, first->obj);
}

TEST_F(Effects, ATimedOneEndsByItselfEvenIfItsScreenHasGone) {
    const auto panel = Show("rect: {size: 100}");
    const EffectPlayInfo request{.Name = kGlow, .Duration = 1, .ScaleAdd = Vec3(1)};
    const Ref<SceneObject> kept = UIEffectManager::Instance().GetEffect(request, canvas)->obj;
    UIEffectManager::Instance().GetEffect(request, panel);
    // Losing the other effect's panel must not keep this one from ending at 1 second: active at
    // 0.9, inactive at 1.1.
    panel->Destroy();
    RunSeconds(0.9f);
    EXPECT_TRUE(kept->IsActive());
    RunSeconds(0.2f);
    EXPECT_FALSE(kept->IsActive());
    EXPECT_EQ(UIEffectTools::GetEffect(kGlow, canvas)->obj, kept);
    EXPECT_TRUE(UIEffectTools::GetEffect(kGlow, canvas)->obj->IsActive());
}

TEST_F(Effects, GreyOutAButton) {
    UIEffectData::Instance();
    const auto button = Show("use: UI/Kit/MainButton");
    UIToolsOld::SetGray(button->GetComponent<Button>(), true);
    EXPECT_EQ(button->GetComponentInChildren<Image>()->GetMaterial()->ShaderName(), shader::kUiGray);
    UIToolsOld::SetGray(button->GetComponent<Button>(), false);
    EXPECT_FALSE(button->GetComponentInChildren<Image>()->GetMaterial());
}

}  // namespace
}  // namespace game
