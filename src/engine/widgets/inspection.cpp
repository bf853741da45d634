/*
 * Reports what can be read and pressed on the screen, and finds the point at which to press a
 * widget. Look, PointOf and CanTap each take a fresh Screen, a snapshot of the canvases' nodes
 * from back to front, and test hits and covering against it. Widgets are named by slash-separated
 * paths that match from the end, so the last few steps are enough. PathOf writes the same form
 * that PathEndsIn reads, with an index where active siblings share a name.
 */
#include "engine/widgets/inspection.h"

#include <optional>

#include "engine/core/lists.h"
#include "engine/core/text.h"
#include "engine/debug_gui/debug_gui.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/joystick.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/sheet.h"
#include "engine/widgets/text.h"

namespace engine::Inspection {
namespace {

// Less opacity than this counts as unseen, and a cover must come this close to full opacity to
// hide what lies behind it.
constexpr float kFaintest = 0.02f;
constexpr float kTolerance = 0.01f;
/// Where a node is tried, as shares of its visible box on each axis.
constexpr float kSamples[] = {0.5f, 0.25f, 0.75f, 0.04f, 0.96f};

std::string PlainName(const SceneObject& object) { return Replace(object.Name(), "(Clone)", ""); }

/// Its place among the active siblings of the same name, and their number.
std::pair<int, int> RankAmongNamesakes(const SceneObject& object) {
    const std::string name = PlainName(object);
    int rank = 0, count = 0;
    for (const Ref<SceneObject>& sibling : object.Parent() ? object.Parent()->Children() : Scenes::Roots()) {
        // Taken before the object counts itself, so ranks start at 0: the last of three active
        // namesakes gets {2, 3}. Inactive siblings take no number.
        if (sibling == &object) rank = count;
        count += sibling->IsActiveSelf() && PlainName(*sibling) == name;
    }
    return {rank, count};
}

bool IsCalled(const SceneObject& object, const std::string& step) {
    const std::string name = PlainName(object);
    // A bare name fits any of its namesakes; only an index narrows it to one.
    if (step == name || step == object.Name()) return true;
    // The prefix test spares most objects the walk over their siblings.
    return step.starts_with(name) && step == Format("{0}[{1}]", name, RankAmongNamesakes(object).first);
}

bool PathEndsIn(const SceneObject& object, const std::vector<std::string>& steps) {
    const SceneObject* node = &object;
    // Climbs from the object while reading the steps backwards: "Panel/Ok" fits "Root/Panel/Ok".
    // Running out of parents before steps is a mismatch.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step, node = node->Parent().Get()) {
        if (!node || !IsCalled(*node, *step)) return false;
    }
    return true;
}

bool ExistsAnywhere(const std::vector<std::string>& steps) {
    // Looks beyond the snapshot's nodes, so that PointOf can tell a hidden widget from a path that
    // fits nothing.
    const auto rectangles = Scenes::FindComponents<RectTransform>(Among::All);
    return std::ranges::any_of(rectangles, [&](const auto& found) { return PathEndsIn(*found->Object(), steps); });
}

// True only if the object itself is the handler found, not one of its ancestors.
bool Handles(Ref<SceneObject> object, Gesture gesture) { return Pointers::HandlerOf(object, gesture) == object; }

bool IsSwitchedOff(const SceneObject& object) {
    const auto control = object.GetComponent<Selectable>();
    // An object without a Selectable is never switched off.
    return control && !control->Responds();
}

bool IsControl(Ref<SceneObject> object) {
    if (!object->GetComponent<PointerHandler>() || object->GetComponent<JoystickArea>()) return false;
    return (Handles(object, Gesture::Click) || Handles(object, Gesture::Press)) && !IsSwitchedOff(*object);
}

/// The screen as it stands.
class Screen {
public:
    std::optional<Vec2> PointOn(const SheetNode& node) const {
        if (!node.rectangle || !node.takesPointer || !Pointers::IsEnabled()) return std::nullopt;
        const Rect box = node.VisibleBox();
        if (!HasArea(box)) return std::nullopt;
        // Up to 25 points, the middle first, so a widget that is partly covered can still give a
        // point on its open part.
        for (const float y : kSamples) {
            for (const float x : kSamples) {
                const Vec2 point = box.min + box.Size() * Vec2(x, y);
                if (Reaches(point, node.object)) return point;
            }
        }
        return std::nullopt;
    }

    /// Front first.
    std::vector<SheetNode> Matches(const std::vector<std::string>& steps) const {
        // Nodes run from back to front, hence the reversed copy.
        std::vector<SheetNode> matches;
        std::copy_if(nodes.rbegin(), nodes.rend(), std::back_inserter(matches),
                     [&](const SheetNode& node) { return PathEndsIn(*node.object, steps); });
        return matches;
    }

    bool CanBeSeen(int index) const {
        const SheetNode& node = nodes[index];
        const Rect box = node.ScreenBox();
        // A box without area cannot have a visible part with area, so its corner is tested against
        // the clip instead.
        const bool inView = HasArea(box) ? HasArea(node.VisibleBox()) : node.clip.Contains(box.min);
        // Unapply fails when the node is scaled flat, and then there is nothing to see.
        if (!inView || Opacity(node) < kFaintest || !node.toScreen.Unapply({})) return false;
        const Vec2 middle = HasArea(box) ? node.VisibleBox().Center() : box.min;
        // Only later nodes can lie in front. One hides this node if it is a pointer-blocking,
        // nearly opaque image over the middle of the visible box; covering just an edge does not
        // count.
        return std::none_of(nodes.begin() + index + 1, nodes.end(), [&](const SheetNode& front) {
            return front.graphic && front.graphic->blocksPointer && front.graphic.As<Image>() &&
                   Opacity(front) > 1 - kFaintest && front.VisibleBox().Contains(middle);
        });
    }

    // Taken once, when the Screen is made. Later changes to the scene need a new Screen.
    const std::vector<SheetNode> nodes = Engine::Get<Canvases>().Nodes();

private:
    static float Opacity(const SheetNode& node) {
        // Reads the graphic without a check, so callers must know that the node has one: Look asks
        // only about texts, and covers are tested first.
        return node.alpha * node.graphic->GetColor().a * node.graphic->Tint().a;
    }

    /// What a click there ends up on.
    Ref<SceneObject> HitAt(Vec2 point) const {
        const auto isHit = [point](const SheetNode& node) { return node.IsHitAt(point); };
        const auto front = std::find_if(nodes.rbegin(), nodes.rend(), isHit);
        // The debug interface lies over everything here, so a point under it hits nothing.
        if (front == nodes.rend() || DebugGui::Get().Covers(point)) return nullptr;
        const Ref<SceneObject> cover = Pointers::HandlerOf(front->object, Gesture::Click);
        if (!cover) return front->object;
        // The object that handles the click may pass it on. The target counts only if one of its
        // own nodes is hit at the same point; otherwise the front object stands.
        for (const auto& handler : cover->GetComponents<PointerHandler>()) {
            const Ref<SceneObject> target = handler->PassesClicksTo();
            const auto isTarget = [&](const SheetNode& node) { return node.object == target && isHit(node); };
            if (target && std::ranges::any_of(nodes, isTarget)) return target;
        }
        return front->object;
    }

    bool Reaches(Vec2 point, Ref<SceneObject> object) const {
        const Ref<SceneObject> hit = HitAt(point);
        if (!hit) return false;
        // An object that handles clicks must be the very one that the hit leads to. For others, a
        // hit on an ancestor or a descendant is enough.
        if (Handles(object, Gesture::Click)) return Pointers::HandlerOf(hit, Gesture::Click) == object;
        return hit->IsWithin(*object) || object->IsWithin(*hit);
    }
};

std::string Wording(const TextLayout& layout) {
    std::u32string wording;
    for (int line = 0, i = 0; i < layout.visibleCount; ++i) {
        if (line + 1 < Count(layout.lines) && i == layout.lines[line + 1].firstCharacter) {
            ++line;
            // A line that follows a character without a glyph was broken there and gets a newline.
            // After a visible glyph the text was merely wrapped, so the parts are joined.
            if (!layout.characters[i - 1].glyph) wording += U'\n';
        }
        if (layout.characters[i].glyph) wording += layout.characters[i].glyph;
    }
    return Trim(EncodeUtf8(wording));
}

/// Of its smallest letter, in reference pixels, as drawn.
float LetterSize(const SheetNode& node, const TextLayout& layout) {
    // Starts from the layout's size, so the result is no larger even without letters. Spaces are
    // ignored.
    float smallest = float(layout.fontSize);
    for (int i = 0; i < layout.visibleCount; ++i) {
        const TextLayout::Character& character = layout.characters[i];
        if (character.glyph && character.glyph != ' ') smallest = std::min(smallest, character.fontSize);
    }
    const Vec2 ratio = glm::max(ScreenSize(), Vec2(1)) / kReferenceSize;
    // Scales to screen pixels and back to reference ones: size 24 drawn at twice the scale, on a
    // screen twice the reference size, gives 48 / 2 = 24.
    return smallest * glm::length(node.toScreen.up) / std::min(ratio.x, ratio.y);
}

}  // namespace

std::string PathOf(const SceneObject& object) {
    const auto [rank, count] = RankAmongNamesakes(object);
    // The index appears only among several active namesakes, as in "List/Row[2]".
    const std::string step = count > 1 ? Format("{0}[{1}]", PlainName(object), rank) : PlainName(object);
    return object.Parent() ? PathOf(*object.Parent()) + "/" + step : step;
}

Sight Look(float smallestLetter) {
    const Screen screen;
    Sight sight;
    std::pair<std::string, Rect> previous;
    for (int i = 0; i < Count(screen.nodes); ++i) {
        const SheetNode& node = screen.nodes[i];
        // A control is listed only if some sampled point reaches it, so one that is wholly covered
        // is left out.
        if (IsControl(node.object) && screen.PointOn(node)) sight.buttons.push_back(PathOf(*node.object));

        const auto text = node.graphic.As<Text>();
        const std::string wording = text ? Wording(text->Layout()) : "";
        if (wording.empty() || !screen.CanBeSeen(i)) continue;
        // A tab or a switch may draw its text again over itself.
        const std::pair placed{wording, node.ScreenBox()};
        // Compares with the last visible text only. The same words in another place, or after a
        // different text, are listed again.
        if (std::exchange(previous, placed) != placed) sight.texts.push_back(wording);
        if (text->Layout().overflows) sight.overflows.push_back(PathOf(*node.object) + ": " + wording);
        // The tolerance keeps a size that falls short only by rounding from being reported.
        if (const float size = LetterSize(node, text->Layout()); size < smallestLetter - kTolerance) {
            sight.smallTexts.push_back(Format("{0}: {1} ({2})", PathOf(*node.object), wording, int(std::round(size))));
        }
    }
    return sight;
}

Vec2 PointOf(std::string_view path) {
    const Screen screen;
    const auto steps = Split(path, '/');
    const auto matches = screen.Matches(steps);
    // The frontmost match with a reachable point wins. If there is none, the checks below look for
    // the reason.
    for (const SheetNode& node : matches) {
        if (const auto point = screen.PointOn(node)) return *point;
    }

    if (matches.empty() && !ExistsAnywhere(steps)) throw Error(Format("no widget's path ends in '{0}'", path));
    // Comes before the search for a cover, since with input off PointOn finds no point on any
    // node.
    if (!Pointers::IsEnabled()) throw Error("input is switched off");
    for (const SheetNode& node : matches) {
        // Passes over matches that could not take the pointer anyway, so the error speaks of the
        // frontmost one that could.
        if (!node.rectangle || !node.takesPointer || !HasArea(node.VisibleBox())) continue;
        const auto hits = Pointers::HitsAt(node.VisibleBox().Center());
        if (hits.empty()) throw Error(Format("'{0}' does not take the pointer", path));
        throw Error(Format("'{0}' is covered by {1}", path, PathOf(*hits.front())));
    }
    throw Error(Format("'{0}' is hidden", path));
}

bool CanTap(std::string_view path) {
    const Screen screen;
    for (const SheetNode& node : screen.Matches(Split(path, '/'))) {
        // Follows the same order as PointOf, so both speak of the same widget. A switched-off
        // control there gives false, even if a match behind it would respond.
        if (screen.PointOn(node)) return !IsSwitchedOff(*node.object);
    }
    return false;
}

}  // namespace engine::Inspection
