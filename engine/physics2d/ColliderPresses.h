#pragma once
// Collider presses: OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton,
// OnMouseEnter and OnMouseExit, for the pointer (mouse button 0, which the
// first finger also drives) through the main camera. The front-most collider
// under the pointer, 2D or 3D, on the camera's layers, is the one hovered and
// pressed; drag comes every frame while the button is held, from the frame
// after the press up to the frame before the release; the release goes to the
// pressed object wherever the pointer is, UpAsButton first when it is still
// over it. Each message goes to every live Behaviour of the object. Made by
// the physics worlds, which register as pickers.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/physics2d/PressPicker.h"

#include <vector>

namespace engine {

class Behaviour;

class ColliderPresses final : public EngineSystem {
public:
    // After the worlds' interpolation (-100), before the other pointer users.
    static constexpr int ORDER = -50;

    static ColliderPresses& Get();

    int Order() const override { return ORDER; }
    void PointerEvents() override;

    void AddPicker(PressPicker* picker);
    void RemovePicker(PressPicker* picker);

    GameObject* Hovered() const { return hovered.get(); }
    GameObject* Pressed() const { return pressed.get(); }

private:
    using Message = void (Behaviour::*)();
    static void Send(GameObject* target, Message message, const char* name);

    std::vector<PressPicker*> pickers;
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
};

} // namespace engine
