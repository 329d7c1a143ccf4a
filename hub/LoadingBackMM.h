#pragma once
// The return scene: a 3-second bar, then "TOUCH TO CONTINUE!"; a touch shows
// the own full-screen promotion when the list is loaded and opens the hub.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

namespace hub {

class LoadingBackMM : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> _slide;
    float _MAXTIME_LOADING = 3.0f;
    float _currentTime = 0.0f;
    engine::Ref<engine::Text> _loading;
    bool _isOK = false;

    void Start() override;
    void Update() override;
    void Close();
    void Rate();
};

} // namespace hub
