#pragma once
// The run's interface: the city intro card before the first touch, the touch
// gate to the car, the next passenger's call, the run's cash and the stored
// cash total, the garage opener, and the end-of-run panel when the run ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class RectTransform;
class RichText;
class Sprite;
class Text;
} // namespace engine

namespace taxi {

class GameOverPanelControl;
class ProgresBarControl;
class SettingsPanelControl;
class TargetWalker;

class GameCanvasControl : public engine::Behaviour {
public:
    enum class CityName {
        NewYorkCity = 0,
        London = 1,
        Egypt = 2,
        Italy = 3,
        Paris = 4,
        Sydney = 5,
        Moscow = 6,
        India = 7,
        SanFrancisco = 8,
        Brazil = 9,
        LosAngeles = 10,
        SouthKorea = 11,
        WashingtonDC = 12,
    };

    static engine::Ref<GameCanvasControl> Instance;

    GameCanvasControl();
    GameCanvasControl(const GameCanvasControl&) = default;

    engine::Ref<TargetWalker> Car;
    // DeviceSupport keeps the shuffled order and hands it back here.
    std::vector<std::string> InspirationTexts;
    std::vector<int> inspireEmoji;
    engine::Ref<engine::GameObject> PickUpPanel;
    engine::Ref<engine::Image> PikUpManImage;
    engine::Ref<engine::Text> PickUpText;
    std::vector<std::shared_ptr<engine::Sprite>> PickUpManSprite;
    std::vector<std::string> pickUpStrings;
    engine::Ref<engine::Text> currentLevelText;
    engine::Ref<engine::Text> nexLevelText;
    bool SpwanDitermine = false;
    engine::Ref<engine::Image> CityNameImage;
    engine::Ref<engine::Text> CityNameText;
    engine::Ref<engine::Text> CurrentLevelText;
    engine::Ref<engine::Text> CompletionText;
    std::vector<std::shared_ptr<engine::Sprite>> cityNameSprites;
    std::vector<engine::Color> cityNameColor;
    bool permitTouching = false;
    engine::Ref<GameOverPanelControl> GOPC;
    engine::Ref<ProgresBarControl> PBC;
    engine::Ref<engine::RichText> CashAmountText;
    engine::Ref<engine::GameObject> Garage;
    engine::Ref<SettingsPanelControl> SPC;
    CityName City = CityName::NewYorkCity;
    int cityInfoIndex = 0;
    std::vector<std::string> cityName;
    std::vector<std::string> lastLocation;
    engine::Ref<engine::Text> CityNameTextUI;
    engine::Ref<engine::Image> cityNameBG;
    engine::Ref<engine::Image> OverlayImage;
    std::vector<engine::Color> cityNameBGColor;
    int CashCollectedInThisRun = 0;
    engine::Ref<engine::Image> StartText;
    engine::Ref<engine::RectTransform> TopPanel;
    bool longDeviceSet = false;

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;

    void ActivateGameCanvas();
    void HideCityPanel();
    void showPickUpPanel(float delay);
    void HidePickUpPanel(float delay);
    void CarDieOrFinishActivity();
    void TouchDetected();
    void NotTouching();
    void updateCashAmount(int cash);
    void OnGarageButtonpressed();
    void ReshuffleInspireText(std::vector<std::string>& texts);
    void ReshuffleInspireEmoji(std::vector<int>& numbers);
    void ReshuffleSprites(std::vector<std::shared_ptr<engine::Sprite>>& sprites);
    void setCompletionText();

    // The milestone line for stored level `level`.
    static std::string CompletionTextFor(int level);

private:
    // Touches were permitted when the application paused.
    bool permitBeforePause = false;
};

// Shuffles in place: element i swaps with one drawn from i to the end.
template <class T> void ShuffleInPlace(std::vector<T>& items);

} // namespace taxi

#include "engine/core/Random.h"
#include <utility>

template <class T> void taxi::ShuffleInPlace(std::vector<T>& items) {
    const int n = static_cast<int>(items.size());
    for (int i = 0; i < n; ++i) {
        const int r = engine::Random::Range(i, n);
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(r)]);
    }
}
