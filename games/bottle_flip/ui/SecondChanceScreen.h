#pragma once
// After a lost level: a revive by rewarded video, and a no-thanks button shown
// after one second that goes on to the end-of-game screen.
#include "games/bottle_flip/ui/WindowUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace bottle_flip {

class SecondChanceScreen : public WindowUI {
public:
    SecondChanceScreen() { screenType = EScreenType::SecondChanceScreen; }

    // Set in the scene.
    engine::Ref<engine::GameObject> noThanksBtn;
    engine::Ref<engine::Text> diamondsValueText;
    engine::Ref<engine::Text> completePercentText;

    float secondChanceTime = 3.0f;
    float showThanksDelay = 1.0f;
    float secondChanceCounter = 0.0f;

    void OnShowBegin() override;
    void Update() override;

    void SecondChanceStart();
    void OnSecondChanceClick();
    void OnNoThanksBtnClick();
};

} // namespace bottle_flip
