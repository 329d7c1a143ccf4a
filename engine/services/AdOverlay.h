#pragma once
// The full-window ad on screen, as UI over everything else: a backdrop that
// takes every press (nothing of the game under it can be touched),
// "Advertisement", the countdown and a close control named "AdClose". The
// network builds one when an ad shows, keeps it across scene loads and
// destroys it when the ad closes; the overlay reads the countdown from the
// network's AdPresentation and its close control calls CloseShowing.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {

class AdPresentation;
class GameObject;
class Text;

class AdOverlay : public Behaviour {
public:
    static constexpr int SORTING_ORDER = 30000;
    static constexpr const char* CLOSE_NAME = "AdClose";

    // The overlay's root object, kept across scene loads.
    static GameObject* Create(const AdPresentation& presentation);

    void Update() override;

private:
    Ref<Text> status;
};

} // namespace engine
