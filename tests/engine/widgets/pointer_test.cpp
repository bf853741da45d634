/*
 * Drives widgets with posted pointer and key input and checks which of them react, in what order
 * and with what values. Callbacks append words to `heard`, and Heard hands the list over and
 * empties it, so an expectation covers what came since the previous one. Watch hooks up the
 * buttons of a tree, and ShowList builds the scrolling list that two tests share. The last test
 * asks Inspection what could be seen or tapped, without sending input.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/inspection.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::ThrowsMessage;
using Kind = PointerInput::Kind;

class PointerTest : public WidgetFixture {
protected:
    /// Notes the clicks of every button below `root` by name.
    Ref<SceneObject> Watch(Ref<SceneObject> root) {
        for (const Ref<Button>& button : root->GetComponentsInChildren<Button>(Among::All)) {
            button->onClick += [this, name = button->Object()->Name()] { heard.push_back(name); };
        }
        return root;
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // Ten rows of 100 without gaps make 1000 of content in a view of 400, so 600 of travel stands
    // for the normalized range from 0 to 1.
    Ref<ScrollView> ShowList() {
        return Watch(Show(R"(
use: UI/Kit/ScrollList
with: {spacing: 0, padding: 0}
rect: {size: 400}
children: [{name: "Viewport/Content/Row{i}", repeat: 10, rect: {height: 100}, components: {Button: {}}}])"))
            ->GetComponent<ScrollView>();
    }

    std::vector<std::string> heard;
};

TEST_F(PointerTest, AClickGoesToTheFrontMostListener) {
    Watch(Show(R"(
rect: stretch
children:
  - {name: Raised, rect: {anchor: top-left}, components: {Button: {}, Canvas: {overrideSorting: true, sortingOrder: 1}}}
  - name: Back
    rect: stretch
    components: {Button: {}}
    children: [{name: Part, rect: {anchor: top}, components: {HitArea: {}}}]
  - {name: Picture, rect: {anchor: left}, components: {Image: {}}}
  - {name: Wall, rect: {anchor: right}, components: {Image: {blocksPointer: true}}}
  - {name: Ghost, rect: {anchor: bottom}, components: {Button: {}, CanvasGroup: {blocksPointer: false}}}
  - {name: Locked, rect: {anchor: bottom-left}, components: {Button: {interactable: false}}}
  - {name: Frozen, rect: {anchor: bottom-right}, components: {Button: {}, CanvasGroup: {interactable: false}}}
  - {name: Turned, rotation: [0, 0, 45], scale: 2, rect: {}, components: {Button: {}}})"));
    // Raised wins by its sorting order though it is the first child. Part has no listener, so its
    // click climbs to Back; Picture and Ghost let the pointer through. Wall, Locked and Frozen
    // swallow the click, which gives an empty string. Turned is a square of 200 on its corner and
    // reaches 141 from its centre along the axes: 630, 500 is inside, but 590, 590 is outside,
    // since 90 + 90 > 141.
    const std::pair<Vec2, const char*> cases[] = {
        {{50, 950}, "Raised"}, {{500, 950}, "Back"}, {{50, 500}, "Back"},    {{950, 500}, ""},     {{500, 50}, "Back"},
        {{50, 50}, ""},        {{950, 50}, ""},      {{630, 500}, "Turned"}, {{590, 590}, "Back"},
    };
    for (const auto& [point, expected] : cases) {
        Click(point);
        EXPECT_EQ(Join(Heard(), ","), expected) << point.x << ", " << point.y;
    }
}

TEST_F(PointerTest, APressThatIsAbandonedDoesNotClick) {
    const auto button = Watch(Show("{rect: {}, components: {Button: {}}}"))->GetComponent<Button>();
    Pull({500, 500}, {800, 500});
    Post(Kind::Up, {800, 500});
    Post(Kind::Down, {500, 500});
    Post(Kind::Cancel, {500, 500});
    Post(Kind::Down, {500, 500});
    EXPECT_EQ(button->CurrentState(), Selectable::State::Pressed);
    // Switching the pointers off must drop the press in progress: the Up that follows brings no
    // click, yet the button returns to Normal. Deliver below goes straight to the object and works
    // while they are still off.
    Pointers::SetEnabled(false);
    Post(Kind::Up, {500, 500});
    EXPECT_EQ(button->CurrentState(), Selectable::State::Normal);
    EXPECT_THAT(Heard(), IsEmpty());

    EXPECT_TRUE(Pointers::Deliver(button->Object(), PointerEvent::Submit));
    EXPECT_EQ(Heard().size(), 1);
}

TEST_F(PointerTest, EventsComeInOrderAndSurviveAListenerThatDestroysOrThrows) {
    const auto trigger = Show("rect: {size: 600}")->AddComponent<EventTrigger>();
    for (const PointerEvent event : EnumValues<PointerEvent>()) {
        trigger->entries.push_back({event, [this, event](const PointerData&) { heard.push_back(EnumName(event)); }});
    }
    Post(Kind::Down, {500, 500});
    // Two pixels are not yet a drag, but 60 are. The release is still over the 600-wide trigger,
    // so Click comes despite the drag, between Up and EndDrag.
    Post(Kind::Move, {502, 500});
    Post(Kind::Move, {560, 500});
    Post(Kind::Up, {560, 500});
    EXPECT_THAT(Heard(), ElementsAre("Enter", "Down", "BeginDrag", "Drag", "Up", "Click", "EndDrag", "Exit"));

    // This entry runs after the recording one for Down, so "Down" is still heard. Then the object
    // is gone: no Up, Click or Exit follows, and the error ends up among the faults instead of
    // escaping from Click.
    trigger->entries.push_back({PointerEvent::Down, [trigger](const PointerData&) {
                                    trigger->Object()->Destroy();
                                    throw Error("slip");
                                }});
    Click({500, 500});
    EXPECT_THAT(Heard(), ElementsAre("Enter", "Down"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("slip")));
}

TEST_F(PointerTest, AListTakesADragFromItsButtonsCoastsAndSpringsBack) {
    const auto list = ShowList();
    // The view ends at y 300, so the row that would lie at 250 is cut off and mustn't react.
    Click({500, 250});
    EXPECT_THAT(Heard(), IsEmpty()) << "that row is clipped";
    EXPECT_FLOAT_EQ(list->NormalizedPosition(kVertical), 1);

    Pull({500, 400}, {500, 550});
    // The drag covers 150 of 600, and 1 - 0.25 = 0.75. The press landed on a row's button, yet the
    // release is no click because the list has taken the drag.
    EXPECT_NEAR(list->NormalizedPosition(kVertical), 0.75f, 0.001f);
    Post(Kind::Up, {500, 550});
    EXPECT_THAT(Heard(), IsEmpty());
    // Coasting has to go on while game time stands still.
    Time::SetScale(0);
    RunFrames(10);
    EXPECT_LT(list->NormalizedPosition(kVertical), 0.6f);

    list->SetNormalizedPosition(kVertical, 0);
    Pull({500, 400}, {500, 600});
    // At its end the content sits at 600. A free drag of 200 would bring it to 800, so staying
    // below 750 shows the resistance past the end.
    EXPECT_GT(list->Content()->AnchoredPosition().y, 650);
    EXPECT_LT(list->Content()->AnchoredPosition().y, 750);
    Post(Kind::Up, {500, 600});
    RunFrames(90);
    EXPECT_NEAR(list->NormalizedPosition(kVertical), 0, 0.001f);

    Input::Post({.kind = Kind::Wheel, .position = {500, 500}, .wheel = {0, 100}});
    RunFrames();
    EXPECT_NEAR(list->NormalizedPosition(kVertical), 1, 0.001f);
    list->SetEnabled(false);
    Pull({500, 400}, {500, 550});
    EXPECT_NEAR(list->NormalizedPosition(kVertical), 1, 0.001f);
}

TEST_F(PointerTest, NestedListsEachTakeTheDragsAlongTheirOwnAxis) {
    const auto outer = ShowList();
    const auto inner = Spawn(R"(
use: UI/Kit/ScrollRow
children: [{name: Viewport/Content/Wide, rect: {width: 2000}}])",
                             outer->Content()->Object())
                           ->GetComponent<ScrollView>();
    inner->Object()->SetAsFirstSibling();
    Pull({600, 650}, {400, 660});
    EXPECT_TRUE(inner->IsDragging() && !outer->IsDragging());
    // No Up is posted between the pulls, so the second Down must also end the inner list's drag.
    // This move is mostly vertical, 90 against 10, and belongs to the outer list.
    Pull({600, 600}, {590, 690});
    EXPECT_TRUE(outer->IsDragging() && !inner->IsDragging());
}

TEST_F(PointerTest, OneTabOfARowIsOn) {
    const auto row = Show(R"(
use: UI/Kit/TabRow
children: [{name: A, use: UI/Kit/Tab, with: {on: true}}, {name: B, use: UI/Kit/Tab}])");
    for (const auto& tab : row->GetComponentsInChildren<Toggle>()) {
        tab->onValueChanged += [this, tab](bool on) { heard.push_back(Format("{0} {1}", tab->Object()->Name(), on)); };
    }
    Click(Inspection::PointOf("B"));
    Click(Inspection::PointOf("B"));
    // The tab that goes off reports first. The second tap on B neither turns it off nor reports
    // again.
    EXPECT_THAT(Heard(), ElementsAre("A False", "B True"));
    EXPECT_TRUE(row->At("B/On")->IsActive() && !row->At("A/On")->IsActive());
}

TEST_F(PointerTest, ASliderFollowsThePointerAndABarLetsItThrough) {
    const auto slider = Show("{use: UI/Kit/Slider, rect: {width: 448}}")->GetComponent<Slider>();
    const auto bar = Show("{use: UI/Kit/Bar, rect: {width: 408}}")->GetComponent<Slider>();
    Click({400, 500});
    // A width of 448 leaves 400 of travel, from 300 to 700, so x 400 is a quarter of the way. The
    // bar was shown later and lies in front, but must not catch the click.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    Pull({400, 500}, {990, 100});
    EXPECT_FLOAT_EQ(slider->Value(), 1);

    // The fill spans 400 of the bar's 408. The value 7 is clamped to a full bar, and NaN gives an
    // empty one.
    for (const auto& [value, width] : {std::pair{0.5f, 200.f}, {7.f, 400.f}, {std::nanf(""), 0.f}}) {
        bar->SetValue(value);
        EXPECT_FLOAT_EQ(bar->FillRect()->Width(), width);
    }
}

TEST_F(PointerTest, ADropdownOpensOnScreenAndCoversTheRest) {
    Watch(Show("{name: Under, rect: stretch, components: {Button: {}}}"));
    const auto dropdown =
        Show("{use: UI/Kit/Dropdown, with: {options: [a, b, c]}, rect: {anchor: bottom}}")->GetComponent<Dropdown>();
    dropdown->onValueChanged += [this](int value) { heard.push_back(ToText(value)); };
    Click({500, 40});
    Click(Inspection::PointOf("Item2"));
    EXPECT_EQ(dropdown->CaptionText()->GetText(), "c");
    Click({500, 40});
    ASSERT_TRUE(dropdown->IsOpen());
    // The open dropdown takes this click to close itself; Under, which lies there too, isn't
    // heard.
    Click({20, 900});
    EXPECT_FALSE(dropdown->IsOpen());
    EXPECT_THAT(Heard(), ElementsAre("2"));
}

TEST_F(PointerTest, TheJoystickAnswersAFingerTheKeysAndAScript) {
    const auto stick = Show("use: UI/Kit/Joystick")->At<Joystick>("Stick");
    stick->onMoveStart += [this] { heard.push_back("start"); };
    stick->onMoveEnd += [this] { heard.push_back("end"); };

    Pull({200, 700}, {240, 700});
    // The stick centres itself where the finger lands, and 40 pixels give 0.5, so full deflection
    // comes at 80.
    EXPECT_THAT(stick->Axes(), IsAt(0.5f, 0));
    EXPECT_THAT(Box(stick->Object()).Center(), IsAt(200, 700));
    Post(Kind::Down, {900, 900}, 2);
    Post(Kind::Up, {900, 900}, 2);
    // Finger 2 has come and gone without taking the stick over. The offset (300, -400) is 500 long
    // and is cut to the unit vector (0.6, -0.8).
    Post(Kind::Move, {500, 300});
    EXPECT_THAT(stick->Axes(), IsAt(0.6f, -0.8f));
    EXPECT_TRUE(stick->IsVisible());
    Post(Kind::Up, {500, 300});
    EXPECT_THAT(Heard(), ElementsAre("start", "end"));
    EXPECT_FALSE(stick->IsVisible());

    Input::PostKey(Key::W, true);
    Input::PostKey(Key::Left, true);
    RunFrames();
    EXPECT_THAT(stick->Axes(), IsAt(-0.707f, 0.707f));
    Input::ReleaseAll();
    // Hold is set before the frame that would notice the released keys, so the stick is not idle
    // in between and reports neither an end nor a new start.
    Joystick::Hold({0, -1});
    RunFrames();
    EXPECT_THAT(stick->Axes(), IsAt(0, -1));
    stick->SetActivated(false);
    RunFrames();
    EXPECT_THAT(stick->Axes(), IsAt(0, 0));
    stick->SetActivated(true);
    RunFrames();
    // One start comes from the keys, the other from being activated again with the hold still in
    // force. Deactivating zeroes the axes without an "end".
    EXPECT_THAT(Heard(), ElementsAre("start", "start"));
}

TEST_F(PointerTest, InspectionSeesWhatAPlayerWould) {
    const auto root = Show(R"(
rect: stretch
children:
  - {name: Under, use: UI/Kit/MainButton, with: {text: Play}}
  - {name: Beside, use: UI/Kit/Body, with: {text: "<color=#FF0000>Far</color> too long for this"}, rect: {anchor: top, size: 40}}
  - {name: Gone, active: false, use: UI/Kit/MainButton}
  - name: Window
    use: UI/Kit/Window
    children:
      - {name: Panel, use: UI/Kit/Panel}
      - {name: Row, repeat: [0.1, 0.2], use: UI/Kit/Key, rect: {anchor: [0.5, "{i}"]}}
      - {name: Off, use: UI/Kit/Key, rect: {anchor: left}, components: {Button: {interactable: false}}})");
    const Inspection::Sight sight = Inspection::Look();
    EXPECT_THAT(sight.texts, ElementsAre("Far too long for this"));
    EXPECT_THAT(sight.overflows, ElementsAre(HasSubstr("Beside: Far")));
    // Under is covered and Off can't be pressed, so both are missing. The values of `repeat` fill
    // in {i}, and 0.1 of 1000 puts Row[0] at y 100.
    EXPECT_THAT(sight.buttons, ElementsAre(EndsWith("Window/Row[0]"), EndsWith("Window/Row[1]")));
    EXPECT_THAT(Inspection::PointOf(sight.buttons.at(0)), IsAt(500, 100));
    EXPECT_FALSE(Inspection::CanTap("Off"));
    EXPECT_THAT([] { Inspection::PointOf("Under"); }, ThrowsMessage<Error>(HasSubstr("covered by")));
    EXPECT_THAT([] { Inspection::PointOf("Gone"); }, ThrowsMessage<Error>(HasSubstr("hidden")));
    // A name has to match whole: this is the tail of "Row[0]" and still isn't found.
    EXPECT_THAT([] { Inspection::PointOf("ow[0]"); }, ThrowsMessage<Error>(HasSubstr("no widget")));

    struct Guide : Component, PointerHandler {
        bool Handles(Gesture gesture) const override { return gesture == Gesture::Click; }
        Ref<SceneObject> PassesClicksTo() const override { return target; }
        Ref<SceneObject> target;
    };
    // Shown last over the whole screen, the guide covers the rest, but a click that it passes on
    // counts as reaching Under.
    Show("rect: stretch")->AddComponent<Guide>()->target = root->At("Under");
    EXPECT_TRUE(Inspection::CanTap("Under"));
    EXPECT_FALSE(Inspection::CanTap("Row"));
}

}  // namespace
}  // namespace engine::testing
