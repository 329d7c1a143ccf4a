#pragma once
// The solitaire's own rate popup: "RateNow" opens the app's store page and
// leaves the popup open, "NotNow" closes it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class CanvasGroup;
}

namespace solitaire {

class PopUpRateController : public engine::Behaviour {
public:
    // The store link prefix; the application identifier follows it.
    static inline std::string STORE_PREFIX = "market://details?id=";

    void Start() override { HidePopUpRate(); }
    void ShowPopUpRate();
    void HidePopUpRate();
    void OnButtonNotNowClick();
    void OnButtonRateClick();
    bool Shown() const;

    engine::Ref<engine::CanvasGroup> Alpha;
};

} // namespace solitaire
