#pragma once
// The win popup: stars in Arcade mode, the best times in Classic mode; Next
// and Retry. Every twentieth arcade level it opens the rate popup on top.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <array>
#include <string>

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace solitaire {

class PlayGameController;
class PopUpRateController;

class PopupController : public engine::Behaviour {
public:
    static engine::Ref<PopupController> instance;
    static std::string TopString(int place, int seconds);
    static std::string YourTimeString(int seconds);

    void Awake() override;
    void ShowPopup(int time);
    void HidePopup();
    void OnButtonRetryClick();
    void OnButtonNextClick();
    bool Shown() const;

    engine::Ref<engine::CanvasGroup> Alpha;
    engine::Ref<engine::GameObject> Panel, Stars, TopScore, Retry;
    std::array<engine::Ref<engine::GameObject>, 3> Star;
    std::array<engine::Ref<engine::Text>, 3> Top;
    engine::Ref<engine::Text> YourScore, Level;
    engine::Ref<PlayGameController> playGame;
    engine::Ref<PopUpRateController> rate;
};

} // namespace solitaire
