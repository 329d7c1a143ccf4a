#pragma once
// Swaps scene objects for clones of a model, in the same place.
#include "engine/core/GameObject.h"

#include <vector>

namespace ReplaceBy {

class ReplaceByUtility {
public:
    // The clone that took the object's place (name, active state, parent,
    // sibling index, local pose; the model's scale with scaleOverride), or
    // null. The object is destroyed at once.
    static engine::GameObject* ReplaceBy(engine::GameObject* objectToReplace, const engine::GameObject* model,
                                         bool scaleOverride);
    static void ReplaceBy(const std::vector<engine::GameObject*>& objectsToReplace, const engine::GameObject* model,
                          std::vector<engine::GameObject*>* createdObjects, bool scaleOverride);
};

} // namespace ReplaceBy
