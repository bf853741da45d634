/*
 * Checks components that store several states of a widget and restore them by index. A group
 * passes the index on to its members, a tweened record moves towards a state over time, and
 * rectangles return from either a record or a snapshot. The tests change the widget between
 * storing and restoring, so a restore that does nothing is noticed.
 */
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/records/transfrom_records.h"
#include "ui/tools/rect_transform_setting.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/uic_out_line.h"

namespace game {
namespace {

using Records = UiFixture;

TEST_F(Records, AGroupSwitchesEveryAspectOfAClone) {
    const auto widget = Show(R"(
records: ["@Face", "@Label", "@Edge", "@Mark"]
children:
  - {name: Face, components: {Image: {}, ImageRecord: {Sprites: [null, UI/Kit/Art/panel.png], Colors: ["#FFF", "#000"]}}}
  - {name: Label, components: {Text: {}, TextRecord: {Color: ["#FFF", "#000"], Size: [20, 40], Anchor: [Left, Right]}}}
  - {name: Edge, components: {Text: {}, UICOutLine: {}, OutLineRecord: {OutLineColor: ["#FFF", "#000"], OutLineWidth: [1, 3]}}}
  - {name: Mark, active: false, activeIn: [false, true]})");
    const auto group = widget->GetComponent<GroupRecord>();
    group->ReadFromRecord(1);
    EXPECT_TRUE(widget->At<Image>("Face")->GetSprite());
    EXPECT_EQ(widget->At<Text>("Label")->FontSize(), 40);
    EXPECT_EQ(widget->At<UICOutLine>("Edge")->OutlineWidth, 3);
    EXPECT_TRUE(widget->At("Mark")->IsActive());
    EXPECT_EQ(widget->At<RecordComponent>("Mark")->CurrentIndex, 1);

    widget->At<Text>("Label")->SetFontSize(60);
    // The lists hold two states, so index 5 is stored as the next free one, 2; that is why reading
    // 2 works below and 3 throws.
    group->Record(5);
    group->SetToDefaultRecord();
    EXPECT_FALSE(widget->At("Mark")->IsActive());
    group->ReadFromRecord(2);
    EXPECT_EQ(widget->At<Text>("Label")->FontSize(), 60);
    EXPECT_ANY_THROW(group->ReadFromRecord(3));
}

TEST_F(Records, OnlyAMoveDelaysTheCompletionAndANewStateFinishesIt) {
    const auto knob = Show(R"(
components:
  TransfromRecord: {LocPositions: [0, [100, 0, 0], 0], LocRotations: [0, 0, 0], LocScales: [1, 1, 2]})");
    const auto record = knob->GetComponent<TransfromRecord>();
    int completed = 0;
    record->ReadFromRecordWithTween(
        1, 1, [&] { ++completed; }, Ease::Linear);
    RunSeconds(0.5f);
    EXPECT_NEAR(knob->LocalPosition().x, 50, 2);
    EXPECT_EQ(completed, 0);
    // Reading another state in mid-tween, at x near 50, must still call the completion, once, so
    // that a waiting caller is not left hanging.
    record->ReadFromRecord(0);
    EXPECT_EQ(completed, 1);

    record->ReadFromRecordWithTween(2, 1, [&] { ++completed; });
    // States 0 and 2 share a position, so the completion runs at once, although the scale still
    // takes its second to reach 2.
    EXPECT_EQ(completed, 2);
    RunSeconds(1.1f);
    EXPECT_EQ(knob->LocalScale(), Vec3(2));
    EXPECT_EQ(knob->LocalPosition(), Vec3(0));
}

TEST_F(Records, RectanglesComeBackFromRecordsAndSnapshots) {
    const auto object = Show(R"(
rect: {anchor: stretch-top, pivot: top-left, height: 80, inset: [10, 20, 30, 0]}
components: {RectTransfromRecord: {}, RectTransformSetting: {}})");
    const auto rectangle = object->GetComponent<RectTransform>();
    const auto record = object->GetComponent<RectTransfromRecord>();
    const auto setting = object->GetComponent<RectTransformSetting>();
    record->Record(0);
    // With no stored scale, reading the record must still restore the rectangle.
    record->scale.clear();
    setting->RecordRectTransformData();
    EXPECT_EQ(setting->RectTransformDatas.at(0).AnchorPresets, AnchorPresets::HorStretchTop);

    const Action<> restores[]{[&] { record->ReadFromRecord(0); }, [&] { setting->LoadtSettingData(0); }};
    for (const Action<>& restore : restores) {
        rectangle->SetPlacement({.anchorMin = {0.2f, 0.3f}, .anchorMax = {0.4f, 0.5f}});
        EXPECT_EQ(RectTransformExtensions::GetAnchorPresets(rectangle), AnchorPresets::MiddleCenter);
        restore();
        // Insets of 10, 20 and 30 from the left, top and right of the 1000 pixel canvas give x
        // from 10 to 970 and, with a height of 80, y from 900 to 980.
        EXPECT_THAT(Box(object), engine::testing::Spans(10, 900, 970, 980));
    }
}

}  // namespace
}  // namespace game
