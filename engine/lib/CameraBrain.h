#pragma once
// Sits on the real camera's object and, after everything has moved (late
// update), puts the camera where the live virtual camera says, with its
// lens. A change of live virtual camera is a cut.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;

class CameraBrain : public Behaviour {
public:
    CameraBrain() = default;
    CameraBrain(const CameraBrain& other) = default;

    void LateUpdate() override;

    VirtualCamera* ActiveVirtualCamera() const { return active.get(); }

private:
    Ref<VirtualCamera> active;
};

} // namespace engine
