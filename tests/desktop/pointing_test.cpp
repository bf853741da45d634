/*
 * Drives the pointer and stick commands against sample widgets, starting without a first scene so
 * that nothing else is on the screen to catch a tap or a drag.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/toggle.h"
#include "support/game_fixture.h"

namespace game {
namespace {

class PointingTest : public testing::GameFixture {
protected:
    PointingTest() { options.firstScene.clear(); }
};

TEST_F(PointingTest, WhatLookOffersCanBeTappedAndADragScrollsByItsLength) {
    Do("show UI/Kit/Samples/Popup");
    const Ref<SceneObject> panel = Scenes::Find("Panel");
    const Json sight = Do("look");
    EXPECT_TRUE(Contains(sight.At("texts").Items(), Json("Daily Missions")));
    for (const Json& path : sight.At("buttons").Items()) Do("tap " + path.AsText());
    EXPECT_TRUE(panel->At<Toggle>("Tabs/Feats")->IsOn());

    // The button must be out of reach before the drag, or the tap after it would prove nothing.
    // The content then has to rest between 175 and 225.
    EXPECT_FALSE(Try("tap Open5/Action").At("ok").AsBool());
    Do("drag Panel/List 0 200\nwait 1\ntap Open5/Action");
    EXPECT_NEAR(panel->At<ScrollView>("List")->Content()->AnchoredPosition().y, 200, 25);
}

TEST_F(PointingTest, TheStickStaysHeldForAJoystickThatComesLater) {
    // The stick is pushed before any joystick exists, so the new one has to pick up the held
    // position by itself.
    Do("stick 0 1\nshow UI/Kit/Joystick\nwait 0.1");
    const Ref<Joystick> stick = Scenes::FindComponent<Joystick>();
    EXPECT_EQ(stick->Axes(), Vec2(0, 1));
    Do("stick 0 0");
    EXPECT_FALSE(stick->IsMoving());
}

}  // namespace
}  // namespace game
