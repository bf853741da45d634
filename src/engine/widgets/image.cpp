/*
 * Builds the meshes of sprites, plain colours and whole textures. Image first fits the picture
 * into the rectangle, then adds one quad or nine slices, and last cuts the triangles down to the
 * filled part. Because the cut works on finished triangles, every way of filling serves both
 * sliced and plain pictures.
 */
#include "engine/widgets/image.h"

#include "engine/assets/template.h"
#include "engine/render/texture.h"
#include "engine/widgets/flat_transform.h"

namespace engine {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(RawImage);
REGISTER_COMPONENT(HitArea);
AT_STARTUP(AddTemplateShorthand("image", "Image", "sprite"));

namespace {

using Triangles = std::vector<UiVertex>;

const Rect kWholeTexture{Vec2(0), Vec2(1)};

/// The part of the triangles that lies on the side of `point` towards which `inwards` points.
Triangles Cut(const Triangles& triangles, Vec2 point, Vec2 inwards) {
    // Positive on the side that is kept. Only its sign and ratios are used, so `inwards` need not
    // have length 1.
    const auto depth = [&](const UiVertex& vertex) { return glm::dot(Vec2(vertex.position) - point, inwards); };
    Triangles kept, outline;
    for (std::size_t first = 0; first < triangles.size(); first += 3) {
        outline.clear();
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const UiVertex &from = triangles[first + corner], &to = triangles[first + (corner + 1) % 3];
            if (depth(from) >= 0) outline.push_back(from);
            // An edge whose ends lie on the same side has no crossing, which also keeps the
            // division below from meeting zero.
            if ((depth(from) >= 0) == (depth(to) >= 0)) continue;
            // Depths of 3 and -1 put the crossing at 3 / 4 of the edge.
            const float share = depth(from) / (depth(from) - depth(to));
            // Copies the starting vertex and moves only position and uv0 along the edge. The other
            // fields stay those of `from`.
            UiVertex& crossing = outline.emplace_back(from);
            crossing.position += (to.position - from.position) * share;
            crossing.uv0 += (to.uv0 - from.uv0) * share;
        }
        // What is left of a triangle is convex with three or four corners, so a fan covers it.
        // Fewer than three corners add nothing.
        for (std::size_t i = 2; i < outline.size(); ++i)
            kept.insert(kept.end(), {outline[0], outline[i - 1], outline[i]});
    }
    return kept;
}

Triangles CutToBar(const Triangles& triangles, const Rect& rect, Vec2 growth, float amount) {
    // With growth to the right, a width of 100 and an amount of 0.25, the cut lies 25 left of the
    // centre and keeps the 25 units before it.
    return Cut(triangles, rect.Center() + growth * rect.Size() * (amount - 0.5f), -growth);
}

/// `turn` is 1 for clockwise and -1 for the other way.
Triangles CutToSector(const Triangles& triangles, const Rect& rect, float turn, float amount) {
    const float angle = 2 * kPi * amount;
    // The hand starts at the top and turns by `angle`; the second vector is square to it and
    // points back over the part already swept. Clockwise at a quarter it is (0, 1), which leaves
    // the upper right quarter.
    const Vec2 firstHalf{turn, 0}, behindTheHand{-turn * std::cos(angle), std::sin(angle)};
    Triangles sector = Cut(triangles, rect.Center(), firstHalf);
    if (amount <= 0.5f) return Cut(sector, rect.Center(), behindTheHand);
    // Past one half the sector may not be convex, so two cuts cannot shape it. The first half
    // stays whole and the swept part of the other is added: at 0.75 that is its lower quarter.
    const Triangles rest = Cut(Cut(triangles, rect.Center(), -firstHalf), rect.Center(), behindTheHand);
    sector.insert(sector.end(), rest.begin(), rest.end());
    return sector;
}

Triangles CutToFill(const Triangles& triangles, const Rect& rect, Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::None: return triangles;
        case Image::Fill::Right: return CutToBar(triangles, rect, {1, 0}, amount);
        case Image::Fill::Left: return CutToBar(triangles, rect, {-1, 0}, amount);
        case Image::Fill::Up: return CutToBar(triangles, rect, {0, 1}, amount);
        case Image::Fill::Down: return CutToBar(triangles, rect, {0, -1}, amount);
        case Image::Fill::Clockwise: return CutToSector(triangles, rect, 1, amount);
        case Image::Fill::Anticlockwise: return CutToSector(triangles, rect, -1, amount);
    }
    return triangles;
}

}  // namespace

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("fill", fill);
    fields("fillAmount", fillAmount);
    fields("preserveAspect", preserveAspect);
    fields("cover", cover);
    fields("borderScale", borderScale);
}

void Image::SetSprite(Shared<Sprite> value) {
    // Marks the layout too, because the preferred size comes from the sprite.
    if (std::exchange(sprite, value) != value) SetContentDirty();
}

void Image::SetFillAmount(float value) {
    // NaN, as from 0 / 0, counts as empty.
    fillAmount = std::isnan(value) ? 0 : Clamp01(value);
    SetVerticesDirty();
}

void Image::SetFill(Fill value) {
    fill = value;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (sprite) Rectangle()->SetSize(sprite->Size());
}

Shared<Texture> Image::MainTexture() const { return sprite; }

// Without a sprite it asks for the size it already has.
float Image::PreferredSize(Axis axis) { return (sprite ? sprite->Size() : Rectangle()->Size())[axis]; }

Rect Image::PictureRect() const {
    const Rect rect = Rectangle()->LocalRect();
    if (!(preserveAspect || cover) || !sprite) return rect;
    const Vec2 ratio = rect.Size() / sprite->Size();
    // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4: it becomes 200 by 100 when
    // fitted and 400 by 200 when covering.
    const Vec2 half = sprite->Size() * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

void Image::OnPopulateMesh(UiMesh& toFill) {
    const Rect rect = PictureRect();
    if (!HasArea(rect) || (fill != Fill::None && fillAmount <= 0)) return;
    if (sprite && borderScale > 0 && sprite->border != SpriteBorder{}) {
        AddSlices(toFill, rect);
    } else {
        // A repeating sprite gets uv beyond 1: 300 units over a sprite 100 wide run to 3.
        toFill.AddQuad(rect, sprite && sprite->repeats ? Rect{{}, rect.Size() / sprite->Size()} : kWholeTexture, color);
    }
    if (fillAmount < 1) toFill.vertices = CutToFill(toFill.vertices, rect, fill, fillAmount);
}

void Image::AddSlices(UiMesh& toFill, const Rect& rect) const {
    const SpriteBorder& border = sprite->border;
    const Vec2 low{border.left, border.bottom}, high{border.right, border.top};
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vec2 room = rect.Size() / glm::max(low + high, Vec2(1e-3f));
    // Borders of 20 and 20 in a width of 30 give a room of 0.75, so each shrinks to 15. The small
    // floor above avoids dividing by zero where an axis has no border.
    const float scale = std::min({borderScale, room.x, room.y});

    const Vec2 edges[]{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    // Taken from the unscaled border, so a shrunken border still shows its whole part of the
    // sprite.
    const Vec2 uv[]{Vec2(0), low / sprite->Size(), 1.f - high / sprite->Size(), Vec2(1)};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect slice{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            // A side without a border gives slices of no width or height, which are skipped.
            if (HasArea(slice)) toFill.AddQuad(slice, {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}}, color);
        }
    }
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
}

void RawImage::SetTexture(Shared<Texture> value) {
    texture = std::move(value);
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(UiMesh& toFill) {
    if (texture) toFill.AddQuad(Rectangle()->LocalRect(), kWholeTexture, color);
}

}  // namespace engine
