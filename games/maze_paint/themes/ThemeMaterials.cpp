/*
 * Rebuilds the level's materials whenever the grid fires its init event. InitMaterials settles the
 * colour scheme first, because every later step reads it, then lets the virtual
 * InitPaintedMaterials fill the painted set. It fires its own initEvent last, so listeners find
 * all the materials in place.
 */
#include "games/maze_paint/themes/ThemeMaterials.h"

#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/levels/WorldManager.h"

namespace maze_paint {

void ThemeMaterials::OnCreated() {
    if (!ObrintGrid::HasInstance() && !engine::FindObjectOfType<ObrintGrid>())
        return;
    // The listener tests this Ref before use, so a grid event that comes after the component is
    // gone does nothing.
    engine::Ref<ThemeMaterials> self = this;
    ObrintGrid::GetInstance()->initEvent.AddListener([self] {
        if (self)
            self->InitMaterials();
    });
}

std::shared_ptr<LevelColorScheme> ThemeMaterials::ColorScheme() const {
    if (WorldManager::HasInstance())
        return WorldManager::GetInstance()->LevelInfo()->TargetColorScheme;
    return colorScheme;
}

void ThemeMaterials::InitMaterials() {
    colorScheme = ColorScheme();
    // A default scheme stands in when none is found, so the steps below can dereference it.
    if (!colorScheme)
        colorScheme = std::make_shared<LevelColorScheme>();
    BallColor = colorScheme->BallColor();
    ParticlesColor = colorScheme->ParticlesColor();
    // InitPaintedMaterials appends, so without this a second init would keep the previous colours
    // in front.
    paintedTileMaterials.clear();
    InitPaintedMaterials();
    BlockTileMaterialLight = templateBlockTileLightMaterial ? engine::Material::Clone(*templateBlockTileLightMaterial)
                                                            : engine::Material::Create();
    BlockTileMaterialLight->SetColor(colorScheme->wallColor);
    FloorMaterial = engine::Material::Create();
    FloorMaterial->SetColor(colorScheme->floorColor);
    initEvent.Invoke();
}

std::shared_ptr<engine::Material> ThemeMaterials::PaintedCopy(const engine::Color& color, const char* property) const {
    auto material = templatePaintedTileMaterial ? engine::Material::Clone(*templatePaintedTileMaterial)
                                                : engine::Material::Create();
    material->SetColor(property, color);
    return material;
}

void ThemeMaterials::InitPaintedMaterials() {
    if (!colorScheme->paintedColors.empty())
        paintedTileMaterials.push_back(PaintedCopy(colorScheme->paintedColors[0]));
}

} // namespace maze_paint
