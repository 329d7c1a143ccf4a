#pragma once
// Base of the maze game's popups: shown with a short opening animation whose
// end calls Animator_OnPopupDisplayAnimationFinished; a close button acts
// only once the popup is fully open.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

#include <vector>

namespace maze_paint {

class UAnimatedPopup : public engine::Behaviour {
public:
    static constexpr float OPEN_TIME = 0.25f;

    std::vector<engine::Ref<engine::Button>> closePopupButton;

    UAnimatedPopup() = default;

    void Start() override;
    virtual void Display(bool isOn);
    void ClosePopup();
    void Animator_OnPopupDisplayAnimationFinished() { _isDisplaying = true; }
    bool IsDisplaying() const { return _isDisplaying; }

protected:
    virtual void OnStart() {}
    virtual void OnClosePopup() {}

    bool _isDisplaying = false;

private:
    bool started = false;
};

} // namespace maze_paint
