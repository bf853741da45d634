#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

class Sprite;

/// A sprite, or plain colour without one. A sprite with a border is drawn in nine slices.
class Image : public Graphic {
public:
    /// The way in which the picture grows with `FillAmount`. The radial ones start at the top.
    NESTED_ENUM(Fill, None, Right, Left, Up, Down, Clockwise, Anticlockwise);

    void Describe(Fields& fields) override;

    Shared<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Shared<Sprite> value);
    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);
    Fill GetFill() const { return fill; }
    void SetFill(Fill value);
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    Shared<Texture> MainTexture() const override;
    float PreferredSize(Axis axis) override;

protected:
    void OnPopulateMesh(UiMesh& toFill) override;

private:
    Rect PictureRect() const;
    void AddSlices(UiMesh& toFill, const Rect& rect) const;

    Shared<Sprite> sprite;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool preserveAspect = false;
    bool cover = false;     ///< Keeps its aspect and fills the rectangle, spilling over two of its sides.
    float borderScale = 1;  ///< Units per pixel of the border; 0 stretches the sprite whole.
};

/// A whole texture, such as one that a camera draws into. Without one it draws nothing.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;

    Shared<Texture> MainTexture() const override { return texture; }
    void SetTexture(Shared<Texture> value);

protected:
    void OnPopulateMesh(UiMesh& toFill) override;

private:
    Shared<Texture> texture;
};

/// An invisible rectangle that stops the pointer.
class HitArea : public Graphic {
public:
    HitArea() { blocksPointer = true; }

protected:
    void OnPopulateMesh(UiMesh&) override {}
};

}  // namespace engine
