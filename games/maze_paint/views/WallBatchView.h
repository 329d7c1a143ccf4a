#pragma once
// Draws the tops of all wall tiles as one mesh under the grid's root, with
// the theme's shared wall material (so the victory fade reaches every wall
// at once). One renderer instead of one per wall keeps a frame cheap.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

namespace maze_paint {

class ObrintGrid;

class WallBatchView : public engine::Behaviour {
public:
    static constexpr float WALL_HEIGHT = 0.7f;

    engine::Ref<ObrintGrid> grid;

    void Start() override;
    void Build();
    int WallCount() const { return walls; }

private:
    engine::Ref<engine::MeshRenderer> renderer;
    int walls = 0;
};

} // namespace maze_paint
