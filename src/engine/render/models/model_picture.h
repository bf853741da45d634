#pragma once

#include "engine/render/lighting.h"
#include "engine/render/models/palette.h"
#include "engine/render/texture.h"

namespace engine {

class DrawList;

/// A sprite that is drawn from a model or a template when it is first shown: an item's icon, a portrait, a backdrop.
/// Its source is `x.png.yaml`.
class ModelPicture : public Sprite {
public:
    ModelPicture();

    void Describe(Fields& fields) override;
    void OnLoaded() override;

private:
    Bitmap Photograph() const;
    void Submit(DrawList& list) const;
    /// The box around the solid parts, in the space of a viewer at the origin who is turned by `rotation`.
    Bounds Extent(Quat rotation) const;

    std::string of;  ///< The address of the model or template.
    int variant = 0;
    Palette palette;
    Vec3 view{20, 215, 0};  ///< The pitch, yaw and roll of the viewer; a yaw of 180 faces a model's front.
    float zoom = 1;
    Vec2 focus{0.5f};       ///< The point of the subject, from its bottom left, that lies in the middle.
    float fieldOfView = 0;  ///< 0 for no perspective.
    float outline = 4;      ///< In pixels.
    Color outlineColor = Color::Hex(0x10142B);
    Shared<Atmosphere> atmosphere;  ///< With one, the picture has its light, fog and sky.
};

}  // namespace engine
