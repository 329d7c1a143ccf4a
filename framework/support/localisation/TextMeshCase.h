#pragma once
// Keeps a text mesh in upper or lower case: at its first frame and after the
// updates of every frame.
#include "framework/support/localisation/ETextCase.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace UniLocalisation {

class TextMeshCase : public engine::Behaviour {
public:
    ETextCase textCase = ETextCase::Free;

    void ApplyConstraint();

    void Awake() override;
    void Start() override { ApplyConstraint(); }
    void LateUpdate() override { ApplyConstraint(); }

private:
    engine::Ref<engine::TextMesh> textMesh;
};

} // namespace UniLocalisation
