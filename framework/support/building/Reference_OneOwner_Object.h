#pragma once
// A data asset that refers to a scene object on behalf of an owner; when it
// owns the resource, the object goes with the asset.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace UniEditor {

class Reference_OneOwner_Object {
public:
    Reference_OneOwner_Object() = default;
    Reference_OneOwner_Object(const Reference_OneOwner_Object&) = delete;
    Reference_OneOwner_Object& operator=(const Reference_OneOwner_Object&) = delete;
    ~Reference_OneOwner_Object();

    bool ownResource = false;

    engine::Object* Reference() const { return reference.get(); }
    void SetReference(engine::Object* value) { reference = value; }
    engine::Object* Owner() const { return owner.get(); }
    void Create(engine::Object* referenceObject, engine::Object* ownerObject, bool ownsResource);

private:
    engine::Ref<engine::Object> reference;
    engine::Ref<engine::Object> owner;
};

} // namespace UniEditor
