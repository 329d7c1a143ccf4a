#include "engine/pointer/ColliderPresses.h"

#include "engine/core/Dispatch.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <exception>

namespace engine {

ColliderPresses& ColliderPresses::Get() {
    return Engine::Current().System<ColliderPresses>();
}

void ColliderPresses::AddPicker(PressPicker* picker) {
    if (std::find(pickers.begin(), pickers.end(), picker) == pickers.end())
        pickers.push_back(picker);
}

void ColliderPresses::RemovePicker(PressPicker* picker) {
    std::erase(pickers, picker);
}

void ColliderPresses::Send(GameObject* target, Message message, const char* name) {
    for (const Ref<Behaviour>& ref : LiveBehaviours({target}))
        if (Behaviour* b = ref.get(); StillReceives(b))
            CallGuarded(b, name, [&] { (b->*message)(); });
}

GameObject* ColliderPresses::Pick() const {
    // No render module means no camera; asking Camera::main() would make one
    // in the middle of the engine's walk over its modules.
    RenderSystem* render = Engine::Current().FindSystem<RenderSystem>();
    Camera* camera = render ? render->MainCamera() : nullptr;
    if (!camera)
        return nullptr;
    GameObject* hit = nullptr;
    Ray ray = camera->ScreenPointToRay(Input::mousePosition());
    float reach = camera->farClipPlane - camera->nearClipPlane;
    // The camera's layers, without "Ignore Raycast".
    int mask = camera->cullingMask & ~(1 << 2);
    float nearest = reach;
    for (PressPicker* picker : std::vector<PressPicker*>(pickers)) {
        PressPicker::Target target;
        if (picker->PickPress(ray, reach, mask, target) && target.object && target.distance <= nearest) {
            nearest = target.distance;
            hit = target.object;
        }
    }
    // An interface element under the pointer takes the press; a canvas group
    // that blocks no raycasts lets it through.
    if (hit && overUi && overUi(Vector2(Input::mousePosition())))
        hit = nullptr;
    return hit;
}

void ColliderPresses::Release(const Ref<GameObject>& current) {
    Ref<GameObject> target = pressed;
    pressed.reset();
    if (target && current == target)
        Send(target.get(), &Behaviour::OnMouseUpAsButton, "OnMouseUpAsButton");
    Send(target.get(), &Behaviour::OnMouseUp, "OnMouseUp");
}

void ColliderPresses::PointerEvents() {
    if (pickers.empty())
        return;
    Ref<GameObject> current(Pick());

    // The input snapshot spreads a press and its release over two frames, so
    // a frame with both went up first and down again after.
    const bool down = Input::GetMouseButtonDown(0);
    if (down ? Input::GetMouseButtonUp(0) : !Input::GetMouseButton(0))
        Release(current);
    if (down) {
        pressed = current;
        Send(current.get(), &Behaviour::OnMouseDown, "OnMouseDown");
    } else if (GameObject* target = pressed.get()) {
        Send(target, &Behaviour::OnMouseDrag, "OnMouseDrag");
    }

    if (current.get() != hovered.get()) {
        Ref<GameObject> left = hovered;
        hovered = current;
        Send(left.get(), &Behaviour::OnMouseExit, "OnMouseExit");
        Send(current.get(), &Behaviour::OnMouseEnter, "OnMouseEnter");
    }
}

} // namespace engine
