#pragma once
// "Last Destination": the monument of a city's last level or a named place at
// the road's end; chooses the shape of the road's end and the last
// passenger's phrase, and plays the monument's bursts.
#include "engine/core/Behaviour.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace taxi {

class LocationControl;
class TargetWalker;

class LastDestinationControl : public engine::Behaviour {
public:
    // Per city index: 13 cities and the second New York monument (13).
    static constexpr int CITY_ENTRIES = 14;

    std::vector<engine::Ref<engine::GameObject>> MonumentParticle = std::vector<engine::Ref<engine::GameObject>>(3);
    engine::Ref<engine::GameObject> Monument;
    engine::Ref<LocationControl> LocationName;
    std::vector<engine::Vector3> monumentPosition = std::vector<engine::Vector3>(10);
    std::vector<engine::Vector3> locationNamePosition = std::vector<engine::Vector3>(10);
    std::vector<float> monumentScale = std::vector<float>(10, 1.0f);
    std::vector<engine::Vector3> locationGap = std::vector<engine::Vector3>(10);
    std::vector<std::shared_ptr<engine::Sprite>> monumentSprite = std::vector<std::shared_ptr<engine::Sprite>>(10);
    std::vector<engine::Vector3> ParticlePadding = std::vector<engine::Vector3>(11);
    std::vector<int> PlacementType = std::vector<int>(10, 0);
    std::vector<engine::Vector3> NormalMonumentPosition = std::vector<engine::Vector3>(10);
    std::vector<engine::Vector3> NormalLocationNamePosition = std::vector<engine::Vector3>(10);
    std::vector<float> NormalMonumentScale = std::vector<float>(10, 1.0f);
    std::vector<engine::Vector3> NormalLocationGap = std::vector<engine::Vector3>(10);
    std::vector<std::shared_ptr<engine::Sprite>> NormalMonumentSprite =
        std::vector<std::shared_ptr<engine::Sprite>>(10);
    std::vector<std::string> NormalMonumentName = std::vector<std::string>(10);
    std::vector<int> NormalPlacementType = std::vector<int>(10, 0);
    std::vector<std::string> NormalLocatioinGeneralTypes;
    engine::Vector3 lastDropPosition;
    bool set = false;
    int FinalorNormal = 0;
    int savedCityIndex = 0;
    engine::Ref<TargetWalker> Car;

    LastDestinationControl() { SetReceivesFrameCallbacks(false); }

    int returnPlacementType(int FinalorNormal, int cityIndex) const;
    void PlaceLastPosition(const engine::Vector3& lastDropPosition, int FinalorNormal);
    std::string LastLocationString();
    void ActivateFireWorks() {}
    void PlayParticelEffect();

    // The phrase list of a destination kind; empty for a kind of its own.
    static const std::vector<std::string>& PhrasesOf(const std::string& kind);

    // The draws of the phrases and bursts; tests seed it.
    engine::Random random{0};
};

} // namespace taxi
