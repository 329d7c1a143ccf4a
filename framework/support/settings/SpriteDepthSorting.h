#pragma once
// A 2D sprite's sorting order from its depth: nearer (smaller z) draws on
// top, at 0.01 units of resolution. Under another SpriteDepthSorting it adds
// its local z to the parent's order.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace UniApplication {

class SpriteDepthSorting : public engine::Behaviour {
public:
    static constexpr double depthPrecision = 100.0;

    int sortingDepthOffset = 0;
    bool useLocalZPosition = true;

    int SortingDepth() const;
    void ForceSetParent(SpriteDepthSorting* parent) { spriteDepthSortingParent = parent; }
    void NotifyUpdateParent();

    void Awake() override { NotifyUpdateParent(); }
    void Update() override;

private:
    engine::Ref<SpriteDepthSorting> spriteDepthSortingParent;
};

} // namespace UniApplication
