/*
 * Keeps a reference, its owner and an ownership flag together; the destructor acts on the flag.
 */
#include "framework/support/building/Reference_OneOwner_Object.h"

#include "engine/core/Engine.h"

namespace UniEditor {

void Reference_OneOwner_Object::Create(engine::Object* referenceObject, engine::Object* ownerObject,
                                       bool ownsResource) {
    reference = referenceObject;
    owner = ownerObject;
    ownResource = ownsResource;
}

Reference_OneOwner_Object::~Reference_OneOwner_Object() {
    // Destroying goes through the engine, so it is skipped once the engine is gone.
    if (ownResource && reference && engine::Engine::Exists())
        engine::Object::DestroyImmediate(reference.get());
}

} // namespace UniEditor
