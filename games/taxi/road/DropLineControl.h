#pragma once
// A drop-off line: its passenger walks to `IG` and gets out at `DropPoint`.
#include "games/taxi/road/IndexControl.h"

#include "engine/core/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Sprite;
} // namespace engine

namespace taxi {

class DropLineControl : public engine::Behaviour {
public:
    std::vector<std::shared_ptr<engine::Sprite>> shadeSprites = std::vector<std::shared_ptr<engine::Sprite>>(4);
    engine::Ref<engine::GameObject> Shade;
    engine::Ref<engine::GameObject> Platfrom;
    engine::Ref<engine::GameObject> DropPoint;
    engine::Ref<engine::GameObject> joiningPath;
    engine::Ref<IndexControl> IG;
    int IndexNumber = 0;

    DropLineControl() { SetReceivesFrameCallbacks(false); }
    // Random shade picture; the platform on one side of the line or the other.
    void Awake() override;
    void setIndex();
    // The last drop-off point shows no shade, platform or joining path.
    void SpawnLastPosition();
};

} // namespace taxi
