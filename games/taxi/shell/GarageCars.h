#pragma once
// The garage's cars, made in code: 27 normal cars, six video cars and four
// legendary cars, each with a light-off and a light-on look; the video and
// legendary cars' glow colours and positions, the skid gradients and the
// legendary extras. Normal car 0 is the yellow taxi.
#include "engine/core/Color.h"
#include "engine/render/Gradient.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace taxi {

class CarChanger;

struct GarageCars {
    static constexpr int NORMAL_COUNT = 27;
    static constexpr int VIDEO_COUNT = 6;
    static constexpr int LEGENDARY_COUNT = 4;
    static inline const std::string NORMAL_KIND = "NormalCar";
    static inline const std::string VIDEO_KIND = "VideoCar";
    static inline const std::string LEGENDARY_KIND = "LegendaryCar";

    std::vector<std::shared_ptr<engine::Sprite>> normalOff, normalOn;
    std::vector<std::shared_ptr<engine::Sprite>> videoOff, videoOn;
    std::vector<std::shared_ptr<engine::Sprite>> legendaryOff, legendaryOn;
    std::vector<engine::Color> videoGlow, legendaryGlow;
    std::vector<float> videoGlowY, legendaryGlowY;
    engine::Gradient normalSkid;
    std::vector<engine::Gradient> legendarySkid;

    // Made once and shared.
    static const GarageCars& Get();
    // The number of ids of a kind; 0 for an unknown kind.
    static int CountOf(const std::string& kind);
    // Adds the car changer to the taxi with every array filled and the four
    // legendary extras as inactive children.
    static CarChanger* AddCarChanger(engine::GameObject* taxi);
};

} // namespace taxi
