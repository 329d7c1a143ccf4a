/*
 * Keeps the materials, property block and sorting fields that renderers share, and answers what
 * the draw pass asks of them. Each slot in materialList has a flag in ownsMaterial at the same
 * index, and the methods here change both together so the lengths stay equal. Shared setters clear
 * the flags, while material() and materials() clone a slot whose flag is clear and then set it.
 * When drawing, the property block is consulted first, then the material, then Material::Default()
 * for an empty slot.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawKey.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shader.h"
#include "engine/render/SortingLayer.h"

namespace engine {

Renderer::Renderer() : materialList{Material::Default()}, ownsMaterial{false} {
    SetReceivesFrameCallbacks(false);
}

// The copy points at the same materials but owns none of them, so its first material() call clones
// instead of changing the other renderer's instance. registered and replay are not copied and
// start at their defaults.
Renderer::Renderer(const Renderer& other)
    : Behaviour(other), sortingLayerID(other.sortingLayerID), sortingOrder(other.sortingOrder),
      materialList(other.materialList), ownsMaterial(other.materialList.size(), false),
      propertyBlock(other.propertyBlock) {
    SetReceivesFrameCallbacks(false);
}

Renderer::~Renderer() = default;

bool Renderer::AddDrawKey(DrawKey&) const {
    return false;
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materialList.empty() ? nullptr : materialList.front();
}

// Clears the ownership flag, so a later material() call clones the new material before handing it
// out.
void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materialList.empty()) {
        materialList.push_back(std::move(material));
        ownsMaterial.push_back(false);
        return;
    }
    materialList[0] = std::move(material);
    ownsMaterial[0] = false;
}

std::shared_ptr<Material> Renderer::material() {
    if (materialList.empty()) {
        materialList.push_back(nullptr);
        ownsMaterial.push_back(false);
    }
    if (!ownsMaterial[0]) {
        // An empty slot is cloned from the default material. The name is read through this
        // reference before the slot is overwritten, because the slot may hold the last reference
        // to the original.
        const Material& original = materialList[0] ? *materialList[0] : *Material::Default();
        auto copy = Material::Clone(original);
        copy->name = original.name + " (Instance)";
        materialList[0] = std::move(copy);
        ownsMaterial[0] = true;
    }
    return materialList[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
    SetSharedMaterial(std::move(material));
    ownsMaterial[0] = true;
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materialList = std::move(materials);
    ownsMaterial.assign(materialList.size(), false);
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    for (std::size_t i = 0; i < materialList.size(); ++i) {
        if (ownsMaterial[i])
            continue;
        const Material& original = materialList[i] ? *materialList[i] : *Material::Default();
        auto copy = Material::Clone(original);
        copy->name = original.name + " (Instance)";
        materialList[i] = std::move(copy);
        ownsMaterial[i] = true;
    }
    return materialList;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
    propertyBlock = block;
}

std::string Renderer::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID);
}
void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID = SortingLayer::NameToID(name);
}

Bounds Renderer::bounds() const {
    return Bounds(transform()->position(), Vector3::zero());
}

// A negative renderQueue on the first material means it makes no choice, and the subclass's
// DefaultQueue() decides.
int Renderer::RenderQueue() const {
    const Material& m = MaterialAt(0);
    return m.renderQueue >= 0 ? m.renderQueue : DefaultQueue();
}

Vector3 Renderer::SortPoint() const {
    return transform()->position();
}

void Renderer::OnEnable() {
    RenderSystem::Get().Add(this);
}

const Material& Renderer::MaterialAt(std::size_t index) const {
    if (materialList.empty())
        return *Material::Default();
    // An index past the end uses the last material: with two materials, index 5 reads entry 1.
    const auto& m = materialList[index < materialList.size() ? index : materialList.size() - 1];
    return m ? *m : *Material::Default();
}

Color Renderer::DrawColor(std::size_t materialIndex) const {
    // A colour in the property block replaces the material's colour for every index; the two are
    // not multiplied.
    if (propertyBlock.HasColor(Material::ColorId()))
        return propertyBlock.GetColor(Material::ColorId());
    return MaterialAt(materialIndex).color();
}

std::shared_ptr<Texture2D> Renderer::DrawTexture(std::size_t materialIndex) const {
    if (propertyBlock.HasTexture(Material::MainTexId()))
        return propertyBlock.GetTexture(Material::MainTexId());
    return MaterialAt(materialIndex).mainTexture();
}

} // namespace engine
