/*
 * Keeps the render system's list of enabled drawables in step with `OnEnable` and `OnDisable`, and
 * manages the materials of each renderer. A material written through the fields waits in
 * `writtenMaterial` until `OnFieldsChanged` puts it at the front of `materials`. The list may be
 * empty until `SharedMaterials` is first read, which fills it, so other methods call that before
 * they index it.
 */
#include "engine/render/renderer.h"

#include "engine/render/render_system.h"
#include "engine/render/view.h"

namespace engine {

void Drawable::Describe(Fields& fields) {
    fields("sortingLayer", sortingLayer);
    fields("sortingOrder", sortingOrder);
}

bool Drawable::DrawsIn(const View& view) const { return !view.IsOverlay() && view.layers.Has(Object()->Layer()); }

void Drawable::OnEnable() { RenderSystem::Get().drawables.emplace_back(this); }

void Drawable::OnDisable() {
    std::vector<Ref<Drawable>>& drawables = RenderSystem::Get().drawables;
    // What is switched off is mostly what was switched on last: a shot, a spark.
    const auto found = std::find(drawables.rbegin(), drawables.rend(), Ref(this));
    // A reverse iterator's `base()` lies one element further on, hence the step first: for a match
    // at index 1, `found.base()` is at index 2 and `std::next(found).base()` at index 1.
    if (found != drawables.rend()) drawables.erase(std::next(found).base());
}

void Renderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("material", writtenMaterial);
    fields("materials", materials);
    fields("tint", tint);
}

void Renderer::OnFieldsChanged() {
    // Emptied as it is applied, so that a later write of another field, such as an animated tint,
    // does not bring back an old material.
    if (writtenMaterial) SetSharedMaterial(std::exchange(writtenMaterial, nullptr));
}

const std::vector<Shared<Material>>& Renderer::SharedMaterials() const {
    if (materials.empty()) materials.push_back(writtenMaterial ? writtenMaterial : DefaultMaterial());
    return materials;
}

void Renderer::SetSharedMaterials(std::vector<Shared<Material>> value) {
    std::erase(value, nullptr);
    materials = std::move(value);
}

void Renderer::SetSharedMaterial(Shared<Material> material) {
    if (materials.empty()) materials.emplace_back();
    materials.front() = material ? std::move(material) : DefaultMaterial();
}

Shared<Material> Renderer::OwnMaterial(int index) {
    SharedMaterials();
    Shared<Material>& material = materials.at(index);
    // A material that was set after the last copy is not listed here, so it is cloned in its turn;
    // a listed one is returned as it is.
    if (std::find(ownCopies.begin(), ownCopies.end(), material.Get()) == ownCopies.end()) {
        material = material->Clone();
        std::erase(ownCopies, nullptr);
        ownCopies.emplace_back(material.Get());
    }
    return material;
}

std::vector<Shared<Material>> Renderer::OwnMaterials() {
    for (int i = 0; i < std::ssize(SharedMaterials()); ++i) OwnMaterial(i);
    return materials;
}

Shared<Material> Renderer::DefaultMaterial() const { return Material::Plain(shader::kLit); }

}  // namespace engine
