/*
 * Copies both fields to the renderer when called; later changes to them need another call to
 * UpdateSortingLayer.
 */
#include "framework/support/settings/SortingLayer.h"

#include "framework/support/time/UniTime.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace UniApplication {

void SortingLayer::UpdateSortingLayer() {
    // A call while paused is dropped, not postponed.
    if (UniTime::UniTime::Paused())
        return;
    if (engine::Renderer* renderer = GetComponent<engine::Renderer>()) {
        renderer->SetSortingLayerName(sortingLayerName);
        renderer->sortingOrder = orderInLayer;
    }
}

} // namespace UniApplication
