#pragma once
// Base of everything drawn by a camera. Renderers need no frame callbacks;
// the RenderSystem asks the enabled ones on active objects to draw, camera
// by camera, in this order: render queue (opaque meshes before transparent
// things); opaque by distance, far first (painter's order); transparent by
// sorting layer, order in layer, then distance, far first.
#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderContext;
struct DrawKey;
struct DrawReplay;

class Renderer : public Behaviour {
public:
    Renderer();
    Renderer(const Renderer& other);
    ~Renderer() override;

    // The first shared material (Material::Default() unless set).
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copy of the first material, made on first access.
    std::shared_ptr<Material> material();
    // Assigning makes the given material this renderer's own.
    void SetMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materialList; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Own copies of every material, made on first access.
    std::vector<std::shared_ptr<Material>> materials();

    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock; }
    bool HasPropertyBlock() const { return !propertyBlock.isEmpty(); }

    int sortingLayerID = 0;
    int sortingOrder = 0;
    std::string sortingLayerName() const;
    void SetSortingLayerName(const std::string& name);

    // World-space bounds of what is drawn.
    virtual Bounds bounds() const;
    // Opaque or transparent queue, unless the material says.
    int RenderQueue() const;
    // Point whose distance from the camera orders the renderer (the
    // object's position unless the renderer knows better).
    virtual Vector3 SortPoint() const;

    // Appends this renderer's commands for one camera.
    virtual void Draw(RenderContext& context) = 0;
    // Appends to `key` everything Draw reads besides the camera and light;
    // false (the default) when the renderer cannot tell, and then it draws
    // afresh every frame. While the key stays the same, last frame's commands
    // are handed to the draw list again.
    virtual bool AddDrawKey(DrawKey& key) const;

    void OnEnable() override;

protected:
    virtual int DefaultQueue() const { return Material::QUEUE_TRANSPARENT; }
    // The colour and texture the draw list uses: material (index i) with the
    // property block applied.
    Color DrawColor(std::size_t materialIndex = 0) const;
    std::shared_ptr<Texture2D> DrawTexture(std::size_t materialIndex = 0) const;
    const Material& MaterialAt(std::size_t index) const;

private:
    friend class RenderSystem;
    std::vector<std::shared_ptr<Material>> materialList;
    std::vector<bool> ownsMaterial;
    MaterialPropertyBlock propertyBlock;
    bool registered = false;
    std::unique_ptr<DrawReplay> replay;
};

} // namespace engine
