#pragma once
// The run's passenger bar: one cell per passenger of the level, coloured as
// each boards and is delivered, between a start and a finish marker.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
} // namespace engine

namespace taxi {

class TargetWalker;

class ProgresBarControl : public engine::Behaviour {
public:
    static engine::Ref<ProgresBarControl> Instance;

    engine::Ref<engine::GridLayoutGroup> gl;
    engine::Ref<TargetWalker> Car;
    engine::Color idleColor;
    engine::Color PickUpColor;
    engine::Color DropColor;
    engine::Ref<engine::Image> startLevelIndicator;
    engine::Ref<engine::Image> EndLevelIndicator;
    engine::Ref<engine::Image> NumberPanel1;
    engine::Ref<engine::Image> NumberPanel2;
    engine::Ref<engine::RectTransform> ProgressPanel;

    void Awake() override;

    void StartProgressBarActivity();
    void startEndControl(bool start);
    void ProgressBarActivity(bool dropped);
    void FadeProgressPanel();

    // The cell size for `passengers` cells; (0, 0) keeps the scene's.
    static engine::Vector2 CellSizeFor(int passengers);

private:
    void ColourCell(int index, const engine::Color& colour);
};

} // namespace taxi
