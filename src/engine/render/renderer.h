#pragma once

#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;
struct View;

NAMED_ENUM(SortingLayer, Default, UILow, UIMid, UIHeight, UITop);

/// A component that puts triangles on the screen while it is enabled. A subclass that overrides `OnEnable` or
/// `OnDisable` calls these too.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;

    /// Once in each frame that is drawn, before any view.
    virtual void PrepareToDraw() {}
    /// By default: in every camera that shows its object's layer, and not in the overlay.
    virtual bool DrawsIn(const View& view) const;
    /// The box that it is culled and framed by; without one it is always asked to submit.
    virtual std::optional<Bounds> WorldBounds() const { return std::nullopt; }
    /// Once for each view that it is in, and only in frames that are drawn: it must change nothing that the game can
    /// see.
    virtual void Submit(DrawList& list) = 0;

    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A drawable with materials. The first draws it; any others are drawn over that, like a hit flash or a coat of ice.
class Renderer : public Drawable {
public:
    /// Adds `material` (the first), `materials` (all) and `tint`.
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// Never empty. Changing one of these changes everything that uses it.
    const std::vector<Shared<Material>>& SharedMaterials() const;
    Shared<Material> SharedMaterial() const { return SharedMaterials().front(); }
    void SetSharedMaterials(std::vector<Shared<Material>> value);
    /// Replaces the first.
    void SetSharedMaterial(Shared<Material> material);

    /// Swaps a material for a copy that is this renderer's alone, the first time, and returns that.
    Shared<Material> OwnMaterial(int index = 0);
    std::vector<Shared<Material>> OwnMaterials();

    /// Multiplies the first material's colour, without the need for an own one.
    Color tint = kWhite;

protected:
    /// For a renderer that was given none; plain "Lit" unless overridden.
    virtual Shared<Material> DefaultMaterial() const;

private:
    mutable std::vector<Shared<Material>> materials;
    Shared<Material> writtenMaterial;  ///< The field `material`, until it is moved into the list.
    std::vector<Ref<Material>> ownCopies;
};

}  // namespace engine
