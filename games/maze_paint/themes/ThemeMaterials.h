#pragma once
// A level's materials, built from its colour scheme once the grid's tiles
// exist: the painted floor colours and the wall material every wall shares.
// The plain theme paints with the scheme's first colour; the disco and worm
// variants override the painted set.
#include "games/maze_paint/themes/LevelColorScheme.h"

#include "helpers/FireEvent.h"
#include "helpers/SceneSingleton.h"

#include "engine/core/Color.h"
#include "engine/render/Material.h"

#include <memory>
#include <vector>

namespace maze_paint {

class ThemeMaterials : public helpers::SceneSingleton<ThemeMaterials> {
public:
    static constexpr const char* CLASS_NAME = "ThemeMaterials";

    engine::Color BallColor, ParticlesColor;
    engine::Color uiColorLight{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color uiColorDark{0.1f, 0.1f, 0.12f, 1.0f};
    helpers::FireEvent initEvent;
    std::shared_ptr<engine::Material> templateBlockTileLightMaterial;
    std::shared_ptr<engine::Material> templatePaintedTileMaterial;
    std::vector<std::shared_ptr<engine::Material>> paintedTileMaterials;
    std::shared_ptr<engine::Material> BlockTileMaterialLight;
    // The unpainted floor of our flat look.
    std::shared_ptr<engine::Material> FloorMaterial;

    ThemeMaterials() { SetReceivesFrameCallbacks(false); }

    void InitMaterials();
    std::shared_ptr<LevelColorScheme> ColorScheme() const;

protected:
    void OnCreated() override;
    virtual void InitPaintedMaterials();
    std::shared_ptr<engine::Material> PaintedCopy(const engine::Color& color, const char* property = "_Color") const;

    std::shared_ptr<LevelColorScheme> colorScheme;
};

} // namespace maze_paint
