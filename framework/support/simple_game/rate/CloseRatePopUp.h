#pragma once
// The popup's close button; it works only canCloseDelay seconds after the
// popup appeared.
#include "framework/support/simple_game/MenuButton.h"
#include "framework/support/simple_game/rate/RatePopUp.h"

namespace GameFramework::SimpleGame::Rate {

class CloseRatePopUp : public MenuButton {
public:
    engine::Ref<RatePopUp> popUp;
    float canCloseDelay = 2.0f;

    bool CanClose() const { return canClose; }

    void OnEnable() override {
        canClose = false;
        elapsedTimeSinceEnable = 0.0f;
    }
    void Update() override;

protected:
    void OnClick() override {
        if (canClose && popUp)
            popUp->RateEnd();
    }

private:
    float elapsedTimeSinceEnable = 0.0f;
    bool canClose = false;
};

} // namespace GameFramework::SimpleGame::Rate
