/*
 * Flattens the object trees under the canvases into one array of nodes, back to front. A Sheet
 * walks its canvas depth first and hands transform, clip, alpha and pointer flag down by value; a
 * nested canvas that overrides sorting becomes a separate sheet. Nodes are snapshots, so the
 * canvases are fitted and waiting layouts rebuilt before the walk.
 */
#include "engine/widgets/sheet.h"

#include <limits>
#include <tuple>

#include "engine/core/lists.h"
#include "engine/render/camera.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/pointer.h"

namespace engine {
namespace {

void TakeGroup(const SceneObject& object, SheetNode& node) {
    const auto group = object.GetComponent<CanvasGroup>();
    if (!group || !group->IsEnabled()) return;
    // Groups multiply: 0.5 inside 0.5 gives 0.25. The pointer flag, once false, stays false for
    // everything below.
    node.alpha *= Clamp01(group->alpha);
    node.takesPointer = node.takesPointer && group->blocksPointer;
}

bool Listens(const SceneObject& object) {
    for (const auto& handler : object.GetComponents<PointerHandler>()) {
        if (!handler.As<Component>()->IsEnabled()) continue;
        for (const Gesture gesture : {Gesture::Hover, Gesture::Press, Gesture::Click, Gesture::Drag, Gesture::Wheel}) {
            if (handler->Handles(gesture)) return true;
        }
    }
    return false;
}

void AddWithNested(Canvas& canvas, std::vector<Sheet>& sheets) {
    // A copy, because the recursion appends to the same vector and may move the sheet that owns
    // the list.
    const std::vector<Ref<Canvas>> nested = sheets.emplace_back(canvas).nested;
    for (const Ref<Canvas>& inner : nested) AddWithNested(*inner, sheets);
}

auto DrawingOrder(const Sheet& sheet) {
    const Ref<Camera> camera = sheet.root->mode == Canvas::Mode::Camera ? sheet.root->GetCamera() : nullptr;
    // A canvas without a camera gets infinite depth and so sorts after those with one, which puts
    // it in front.
    const float depth = camera ? camera->depth : std::numeric_limits<float>::infinity();
    return std::tuple(depth, sheet.canvas->sortingLayer, sheet.canvas->sortingOrder);
}

}  // namespace

bool SheetNode::IsHitAt(Vec2 screen) const {
    if (!takesPointer || !rectangle || !clip.Contains(screen)) return false;
    const std::optional<Vec2> local = toScreen.Unapply(screen);
    if (!local || !rectangle->LocalRect().Contains(*local)) return false;
    // A blocking graphic is hit even if nothing on it listens, so it covers what lies behind.
    return (graphic && graphic->blocksPointer) || Listens(*object);
}

std::optional<Rect> ClipOf(const SheetNode& node) {
    const auto mask = node.rectangle ? node.object->GetComponent<RectMask>() : nullptr;
    if (!mask || !mask->IsEnabled()) return std::nullopt;
    const Rect rect = node.rectangle->LocalRect();
    return Rect{rect.min + mask->padding.Low(), rect.max - mask->padding.High()};
}

Sheet::Sheet(Canvas& top) : canvas(top), root(Canvas::RootOf(*top.Object())) {
    SheetNode node{.toScreen = FlatTransform::ToScreen(*top.Object()), .clip = {Vec2(0), ScreenSize()}};
    // Add takes the group of the top object itself, so this starts at its parent. A nested sheet
    // would otherwise lose the alpha of the groups above it.
    for (auto above = top.Object()->Parent(); above; above = above->Parent()) TakeGroup(*above, node);
    Add(*top.Object(), node);
}

void Sheet::Add(SceneObject& object, SheetNode node) {
    node.object = object;
    node.rectangle = object.GetComponent<RectTransform>();
    node.graphic = node.rectangle ? object.GetComponent<Graphic>() : nullptr;
    if (node.graphic && !node.graphic->IsEnabled()) node.graphic = nullptr;
    TakeGroup(object, node);
    // An index and not a reference, since adding the children may reallocate the array.
    const int index = Count(nodes);
    nodes.push_back(node);

    // The node is already stored, so the narrower clip reaches its children and not the node
    // itself.
    if (const auto clip = ClipOf(node)) node.clip = Intersection(node.clip, node.toScreen.BoxAround(*clip));
    if (node.graphic && object.GetComponent<Mask>()) node.clip = node.VisibleBox();
    // Kept aside because the loop overwrites the node's transform for each child.
    const FlatTransform toScreen = node.toScreen;
    for (int i = 0; i < object.ChildCount(); ++i) {
        SceneObject& child = *object.Child(i);
        if (!child.IsActiveSelf()) continue;
        const auto inner = child.GetComponent<Canvas>();
        if (inner && !inner->IsEnabled()) continue;
        if (inner && inner->overrideSorting) {
            nested.push_back(inner);
        } else {
            node.toScreen = toScreen * FlatTransform::Local(child);
            Add(child, node);
        }
    }
    // A leaf at index 4 ends at 5; with two leaf children it would end at 7.
    nodes[index].end = Count(nodes);
}

void Canvases::Remove(Canvas& canvas) { RemoveFirst(canvases, Ref(canvas)); }

void Canvases::Layout() {
    for (const Ref<Canvas>& canvas : canvases) canvas->Fit();
}

std::vector<SheetNode> Canvases::Nodes() {
    Layout();
    Layouts::RebuildWaiting();

    std::vector<Sheet> sheets;
    for (const Ref<Canvas>& canvas : canvases) {
        if (canvas->IsRoot()) AddWithNested(*canvas, sheets);
    }
    // Stable, so canvases with equal keys keep the order in which they were collected.
    std::ranges::stable_sort(sheets, {}, DrawingOrder);

    std::vector<SheetNode> nodes;
    for (const Sheet& sheet : sheets) {
        const int first = Count(nodes);
        // Ends count from the start of their own sheet: an end of 3 in a sheet placed at 10
        // becomes 13.
        for (const SheetNode& node : sheet.nodes) nodes.emplace_back(node).end += first;
    }
    return nodes;
}

}  // namespace engine
