#pragma once
// Collider presses: OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton,
// OnMouseEnter and OnMouseExit, for the pointer (mouse button 0, which the
// first finger also drives) through the main camera. The front-most collider
// under the pointer, 2D or 3D, on the camera's layers, is the one hovered and
// pressed; drag comes every frame while the button is held, from the frame
// after the press up to the frame before the release; the release goes to the
// pressed object wherever the pointer is, UpAsButton first when it is still
// over it. A release and the next press between the same two frames arrive
// in that order: the earlier press gets its release first. Each message goes
// to every live Behaviour of the object. The physics worlds register as
// pickers; the UI registers the test that an interface element under the
// pointer takes the press.
#include "engine/core/EngineSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/pointer/PressPicker.h"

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

    // True when an interface element under the screen point takes the press.
    using OverUiTest = bool (*)(Vector2 screenPoint);
    void SetOverUiTest(OverUiTest test) { overUi = test; }

    GameObject* Hovered() const { return hovered.get(); }
    GameObject* Pressed() const { return pressed.get(); }

private:
    using Message = void (Behaviour::*)();
    static void Send(GameObject* target, Message message, const char* name);
    GameObject* Pick() const;
    void Release(const Ref<GameObject>& current);

    std::vector<PressPicker*> pickers;
    OverUiTest overUi = nullptr;
    Ref<GameObject> hovered;
    Ref<GameObject> pressed;
};

} // namespace engine
