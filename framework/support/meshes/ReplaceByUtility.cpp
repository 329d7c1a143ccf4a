/*
 * Clones a model into the place of a scene object, then destroys that object. The list form runs
 * the single form on each entry and gathers the clones that were made.
 */
#include "framework/support/meshes/ReplaceByUtility.h"

namespace ReplaceBy {

engine::GameObject* ReplaceByUtility::ReplaceBy(engine::GameObject* objectToReplace, const engine::GameObject* model,
                                                bool scaleOverride) {
    if (!objectToReplace || !model || objectToReplace == model)
        return nullptr;
    engine::Transform* place = objectToReplace->transform();
    // Created under the same parent, so the local pose copied below means the same place.
    engine::GameObject* clone = engine::Instantiate(model, place->parent());
    if (!clone)
        return nullptr;
    clone->name = objectToReplace->name;
    clone->SetActive(objectToReplace->activeSelf());
    engine::Transform* t = clone->transform();
    t->SetSiblingIndex(place->GetSiblingIndex());
    t->SetLocalPosition(place->localPosition());
    t->SetLocalRotation(place->localRotation());
    // An object scaled 2 and a model scaled 1 give a clone scaled 1 with scaleOverride, else 2.
    t->SetLocalScale(scaleOverride ? model->transform()->localScale() : place->localScale());
    // Last, because name, state and pose are read from the object until here. Callers must drop
    // their pointers to it.
    engine::Object::DestroyImmediate(objectToReplace);
    return clone;
}

void ReplaceByUtility::ReplaceBy(const std::vector<engine::GameObject*>& objectsToReplace,
                                 const engine::GameObject* model, std::vector<engine::GameObject*>* createdObjects,
                                 bool scaleOverride) {
    if (objectsToReplace.empty() || !model)
        return;
    // List each object once, since its first replacement destroys it. Null entries and the model
    // itself are skipped, so createdObjects can be shorter than the input; clones are appended
    // after whatever it already holds.
    for (engine::GameObject* object : objectsToReplace) {
        engine::GameObject* clone = ReplaceBy(object, model, scaleOverride);
        if (clone && createdObjects)
            createdObjects->push_back(clone);
    }
}

} // namespace ReplaceBy
