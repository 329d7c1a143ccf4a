/*
 * Writes the order to the renderer at each Update, working it out recursively through the linked
 * parents.
 */
#include "framework/support/settings/SpriteDepthSorting.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace UniApplication {
namespace {
// Half-way values go to the even neighbour.
int RoundDepth(float z) {
    // A z of 0.5 gives -50 and a z of -0.25 gives 25.
    return static_cast<int>(std::nearbyint(-static_cast<double>(z) * SpriteDepthSorting::depthPrecision));
}
} // namespace

int SpriteDepthSorting::SortingDepth() const {
    int depth = 0;
    if (!spriteDepthSortingParent)
        depth = RoundDepth(transform()->position().z);
    else {
        // The parent's order already holds its own offset: -95 from the parent and a local z of
        // -0.5 give -45, before this component's offset.
        depth = spriteDepthSortingParent->SortingDepth();
        if (useLocalZPosition)
            depth += RoundDepth(transform()->localPosition().z);
    }
    return depth + sortingDepthOffset;
}

void SpriteDepthSorting::NotifyUpdateParent() {
    engine::Transform* parent = transform()->parent();
    // The search starts at the parent's object, since starting here could link the component to
    // itself and recurse without end.
    spriteDepthSortingParent = parent ? parent->gameObject()->GetComponentInParent<SpriteDepthSorting>(true) : nullptr;
}

void SpriteDepthSorting::Update() {
    engine::Renderer* renderer = GetComponent<engine::Renderer>();
    if (!renderer)
        return;
    // During play the link is kept, so moving to another parent needs a call to NotifyUpdateParent
    // or ForceSetParent.
    if (!engine::Application::isPlaying())
        NotifyUpdateParent();
    renderer->sortingOrder = SortingDepth();
}

} // namespace UniApplication
