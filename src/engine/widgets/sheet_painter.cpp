/*
 * Walks the node array of a sheet and fills a draw list with clips, masks and triangles. Paint
 * draws a node, then its children inside its clip and mask. It holds its Look by value but lends
 * it to PaintOwn by reference, so the shift and grey of a control reach its descendants and not
 * its siblings.
 */
#include "engine/widgets/sheet_painter.h"

#include "engine/render/draw_list.h"
#include "engine/render/effects/effect_renderer.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/text.h"

namespace engine {
namespace {

/// How far outside its rectangle a graphic may reach and still be drawn at the edge of a clip.
constexpr float kCullingMargin = 64;

bool IsOutOfSight(const SheetNode& node, float margin) {
    const Rect box = node.ScreenBox();
    return !HasArea(Intersection({box.min - margin, box.max + margin}, node.clip));
}

Ref<Mask> MaskOf(const SheetNode& node) {
    const auto mask = node.graphic ? node.object->GetComponent<Mask>() : nullptr;
    return mask && mask->IsEnabled() ? mask : nullptr;
}

}  // namespace

SheetPainter::SheetPainter(const Sheet& sheet, DrawList& list)
    : sheet(sheet), list(list), pixelsPerUnit(sheet.root->ScaleFactor()) {
    const float unit = 1 / pixelsPerUnit;
    // Puts the middle of the screen at the canvas origin. At 2 pixels per unit and 1920 pixels
    // across, pixel 960 maps to 960 / 2 - 480 = 0.
    const FlatTransform screenToCanvas{{unit, 0}, {0, unit}, -ScreenSize() / 2.f * unit};
    screenToWorld = sheet.root->Object()->WorldMatrix() * screenToCanvas.Matrix();
}

Mat4 SheetPainter::ToWorld(FlatTransform toScreen, Vec2 shift) const {
    toScreen.origin += shift;
    return screenToWorld * toScreen.Matrix();
}

void SheetPainter::Paint(int index, Look look) {
    const SheetNode& node = sheet.nodes[index];
    // Descendants can be skipped too, because alpha is only multiplied by factors up to 1 on the
    // way down and clips only shrink.
    if (node.alpha <= 0 || !HasArea(node.clip)) return;
    PaintOwn(node, look);
    if (node.end == index + 1) return;

    const std::optional<Rect> clip = ClipOf(node);
    const bool masks = static_cast<bool>(MaskOf(node));
    if (clip) list.PushClip(*clip, ToWorld(node.toScreen, look.shift));
    if (masks) {
        const UiMesh& shape = node.graphic->GetMesh();
        list.PushMask(shape.vertices, ToWorld(node.toScreen, look.shift), node.graphic->MainTexture());
    }
    // A child's end is the index of its next sibling; the call has painted everything in between.
    for (int child = index + 1; child < node.end; child = sheet.nodes[child].end) Paint(child, look);
    // Popped in the reverse order of the pushes.
    if (masks) list.PopMask();
    if (clip) list.PopClip();
}

void SheetPainter::PaintOwn(const SheetNode& node, Look& look) {
    const auto control = node.rectangle ? node.object->GetComponent<Selectable>() : nullptr;
    const auto state = control && control->IsEnabled() ? control->CurrentState() : Selectable::State::Normal;
    look.grey = look.grey || (state == Selectable::State::Disabled && control->greyWhenDisabled);

    // A pressed button moves down inside its old outline, which swallows its lip.
    const bool sunk = state == Selectable::State::Pressed && control->sink > 0;
    if (sunk) {
        // Pushed before the shift changes, so the clip stays where the button was. It is popped
        // before the children are painted, which move along but are not cut by it.
        list.PushClip(node.rectangle->LocalRect(), ToWorld(node.toScreen, look.shift));
        look.shift -= node.toScreen.up * control->sink;
    }
    const auto mask = MaskOf(node);
    // A mask with its graphic hidden still shapes its children in Paint.
    if (node.graphic && (!mask || mask->showGraphic)) PaintGraphic(node, look);
    if (sunk) list.PopClip();

    // An effect on a sorting layer of its own is drawn by the camera instead.
    for (const Ref<EffectRenderer>& effect : node.object->GetComponents<EffectRenderer>()) {
        if (effect->IsEnabled() && effect->sortingLayer == SortingLayer::Default) list.Embed(*effect);
    }
}

void SheetPainter::PaintGraphic(const SheetNode& node, const Look& look) {
    Graphic& graphic = *node.graphic;
    Color tint = graphic.Tint();
    tint.a *= node.alpha;
    // The margin is in canvas units, so at a scale of 2 it is 128 pixels.
    if (tint.a * graphic.GetColor().a <= 0 || IsOutOfSight(node, kCullingMargin * pixelsPerUnit)) return;

    const Shared<Material> material =
        look.grey || graphic.grey ? Material::Plain(shader::kUiGray) : graphic.GetMaterial();
    const auto text = node.graphic.As<Text>();
    FlatTransform toScreen = node.toScreen;
    toScreen.origin += look.shift;
    if (text) {
        // Must come before GetMesh, since a new scale marks the vertices as out of date.
        text->SetPixelsPerUnit(pixelsPerUnit);
        // Rounded after the shift, so sunk text lands on whole pixels as well.
        toScreen.origin = glm::round(toScreen.origin);  // Glyphs are sharp only on whole pixels.
    }

    const UiMesh& mesh = graphic.GetMesh();
    const auto add = [&](const UiMesh& part) {
        if (part.vertices.empty()) return;
        // The texture is asked for only after GetMesh, because building a text's mesh chooses its
        // glyph page.
        list.AddUi(part.vertices, ToWorld(toScreen), graphic.MainTexture(), material.Get(), tint);
    };
    if (text) add(text->Underlay());
    add(mesh);
}

}  // namespace engine
