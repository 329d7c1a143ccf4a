#pragma once
// The arcade map: one map of 20 levels in view, the neighbour waiting in
// the second box; swipes and arrow keys slide between maps (only while the
// map is in view), indicators show which map it is.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

namespace solitaire {

class MapBoxController;

class MapController : public engine::Behaviour {
public:
    static constexpr float BOX_OFFSET = 800.0f;

    void Update() override;
    void ShowMap();
    void HideMap();
    bool InView() const;
    void OnChangeMapClick(bool isRight);
    void NextLevel();
    void OnBackClick();
    // The map the map opens on: that of the first level not won yet.
    int CheckCurrentMap() const;

    engine::Ref<engine::CanvasGroup> Map;
    engine::Ref<MapBoxController> MapBox1, MapBox2;
    std::vector<engine::Ref<engine::GameObject>> MiniMap;
    float TimeTween = 0.2f;
    int _currentLevel = 1;
    engine::Vector2 positon;
    int OffSet = 3;
    bool _isTouch = false;
    bool isShowMap1 = true;
    bool isBlockClick = false;

private:
    void Fill(MapBoxController* box, int map);
    void ShowIndicator(int map);
};

} // namespace solitaire
