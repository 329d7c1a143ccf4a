// The tile views of the themes: paint animation states and the colour swap,
// the victory mask and wave, block tiles, and the disco lights.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/levels/GameConfig.h"
#include "games/maze_paint/themes/MazeThemes.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/views/DiscoLightSprite.h"
#include "games/maze_paint/views/PaintedTileAnimatorController.h"
#include "games/maze_paint/views/RayRotation.h"
#include "games/maze_paint/views/SkyView.h"
#include "games/maze_paint/views/SouthBorder.h"
#include "games/maze_paint/views/TileView.h"

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using namespace maze_paint;
using engine::GameObject;

struct TileViewsTest : MazeFixture {
    // The theme is stored first because the scene reads it while it starts; set afterwards, the
    // tiles would already be built for another theme.
    void StartIn(const std::string& theme) {
        engine::PlayerPrefs::SetString("StoredThemeId", theme);
        StartGame();
    }
    Tile* At(int x, int y) { return ObrintGrid::GetInstance()->TileAt(x, y); }
    engine::Animator* AnimatorOf(Tile* tile) { return tile->GetComponent<engine::Animator>(); }
    // Reads the material the floor renderer holds now, not the scheme's list, so a swap made by
    // the paint animation shows up here.
    engine::Color FloorColour(Tile* tile) {
        return tile->GetComponent<PaintedTileAnimatorController>()->renderer->sharedMaterial()->GetColor("_Color");
    }
};

TEST_F(TileViewsTest, ACoverPlaysThePaintStateAndARecoverInDiscoChangesTheColour) {
    StartIn("disco");
    Tile* tile = At(2, 1);
    ASSERT_TRUE(tile && tile->IsFree());
    // The animator rests until the first cover switches it on.
    EXPECT_FALSE(AnimatorOf(tile)->enabled());
    tile->CoverByPlayer(true);
    EXPECT_TRUE(AnimatorOf(tile)->enabled());
    // The state is entered on the animator's next update, so it can only be read after a frame.
    // The 0.3 s further down outlast the paint state, which then falls back to Idle.
    engine.StepFrames(1);
    EXPECT_TRUE(AnimatorOf(tile)->GetCurrentAnimatorStateInfo(0).IsName(PaintedTileAnimatorController::PAINT_STATE));
    engine.StepSeconds(0.3f);
    EXPECT_TRUE(AnimatorOf(tile)->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Each cover's animation picks a floor colour of the scheme at random; over a few covers it changes.
    const auto& colours = World().LevelInfo()->TargetColorScheme->paintedColors;
    // With a single colour the loop below could never see a change.
    ASSERT_GE(colours.size(), 2u);
    const engine::Color first = FloorColour(tile);
    bool changed = false;
    // A random pick may repeat the colour before it, so one more cover proves nothing. If two
    // colours were equally likely, twelve repeats in a row would come up once in 4096 runs. The
    // loop stops at the first change.
    for (int i = 0; i < 12 && !changed; ++i) {
        tile->CoverByPlayer(true);
        engine.StepSeconds(0.3f);
        changed = !(FloorColour(tile) == first);
    }
    EXPECT_TRUE(changed);
    // A change alone could be to a wrong colour, so the last one must also be one of the scheme's.
    EXPECT_NE(std::find(colours.begin(), colours.end(), FloorColour(tile)), colours.end());
}

TEST_F(TileViewsTest, TheClassicFloorKeepsItsOneColour) {
    StartIn("classic");
    Tile* tile = At(2, 1);
    tile->CoverByPlayer(true);
    engine.StepSeconds(0.3f);
    // Taken after the first cover, so the five that follow are compared with a painted floor and
    // not with the bare one.
    const engine::Color first = FloorColour(tile);
    for (int i = 0; i < 5; ++i) {
        tile->CoverByPlayer(true);
        engine.StepSeconds(0.3f);
    }
    EXPECT_TRUE(FloorColour(tile) == first);
}

TEST_F(TileViewsTest, ADiscoWinShowsTheMasksLightsAndAVictoryWave) {
    StartIn("disco");
    auto* view = At(2, 1)->GetComponent<TileView>();
    ASSERT_TRUE(view->spriteMask);
    // The mask object exists from the start but is inactive; the win switches it on in the same
    // call, which is why no frame is stepped before the next checks.
    EXPECT_FALSE(view->spriteMask->gameObject()->activeSelf());
    World().WinGame();
    EXPECT_TRUE(view->spriteMask->gameObject()->activeSelf());
    EXPECT_TRUE(view->spriteMask->enabled());
    ASSERT_TRUE(GameObject::Find("DiscoLights"));
    auto* ray = GameObject::Find("Ray 1")->GetComponent<DiscoLightSprite>();
    // The rays are drawn only where a mask lies, so they light up the tiles that carry one and
    // nothing between them.
    EXPECT_EQ(ray->spriteRenderer->maskInteraction, engine::SpriteMaskInteraction::VisibleInsideMask);
    // The wave: the tile at (0, 0) at once, the tile at (2, 1) after 2 x 0.2 s.
    auto* far = At(2, 1)->GetComponent<PaintedTileAnimatorController>();
    EXPECT_FLOAT_EQ(far->GetVictoryAnimationDelay(), 0.4f);
    // 0.3 s is short of the tile's 0.4 s delay; the next 0.2 s bring the total to 0.5 s, past it.
    // Keep the two steps on either side of the delay if it changes.
    engine.StepSeconds(0.3f);
    EXPECT_FALSE(AnimatorOf(At(2, 1))->GetBool("Victory"));
    engine.StepSeconds(0.2f);
    EXPECT_TRUE(AnimatorOf(At(2, 1))->GetBool("Victory"));
    // Setting the bool only asks for the transition; the state itself changes on the next update.
    engine.StepFrames(1);
    EXPECT_TRUE(
        AnimatorOf(At(2, 1))->GetCurrentAnimatorStateInfo(0).IsName(PaintedTileAnimatorController::VICTORY_STATE));
    // The rays blend towards their target colour over time, so they are compared once the blend
    // has ended.
    engine.StepSeconds(1.0f);
    EXPECT_TRUE(ray->spriteRenderer->color == ray->targetColor);
}

TEST_F(TileViewsTest, AClassicWinShowsNoMaskAndNoWave) {
    StartIn("classic");
    auto* view = At(2, 1)->GetComponent<TileView>();
    EXPECT_FALSE(view->spriteMask);
    World().WinGame();
    // Well past the 0.4 s at which this same tile joins the wave in disco, so a late start would
    // be caught too.
    engine.StepSeconds(1.0f);
    EXPECT_FALSE(AnimatorOf(At(2, 1))->GetBool("Victory"));
    EXPECT_FALSE(GameObject::Find("DiscoLights"));
}

TEST_F(TileViewsTest, BlockTilesShowTheLightBlocksWithTheWallMaterial) {
    engine.LoadSceneNow("HubTest");
    // The config is made in a small scene before the game starts, so the flag is already set when
    // the tiles are built. The object is used again after StartGame, so it has to live through
    // that scene change.
    GameConfig* config = GameObject::Create("_GameConfig")->AddComponent<GameConfig>();
    config->BlockTilesEnabled = true;
    StartGame();
    Tile* wall = At(0, 0);
    ASSERT_FALSE(wall->IsFree());
    auto* view = wall->GetComponent<TileView>();
    EXPECT_TRUE(view->lightBlockView->activeSelf());
    EXPECT_EQ(view->blockTileLightRenderer->sharedMaterial(), ThemeMaterials::GetInstance()->BlockTileMaterialLight);
    // The south border takes the wall material too.
    auto* border = engine::FindObjectOfType<SouthBorder>();
    ASSERT_TRUE(border);
    ASSERT_EQ(border->renderers.size(), 1u);
    EXPECT_EQ(border->renderers[0]->sharedMaterial(), ThemeMaterials::GetInstance()->BlockTileMaterialLight);
    // With block tiles on, no separate dark border template is in use; the light one serves both
    // modes.
    EXPECT_FALSE(ObrintGrid::GetInstance()->southBorderTemplateDark);
    // Dark mode re-runs the step and keeps the material.
    Account().IsDarkModeOn().SetValue(true);
    EXPECT_EQ(view->blockTileLightRenderer->sharedMaterial(), ThemeMaterials::GetInstance()->BlockTileMaterialLight);
    // The paint animation shows the tile's background under the floor.
    Tile* floor = At(2, 1);
    floor->CoverByPlayer(true);
    EXPECT_TRUE(floor->GetComponent<TileView>()->tileBackground->activeSelf());
    config->BlockTilesEnabled = false;
    // UpdateMaterials reads the flag anew, so a view that already shows its block can be switched
    // back without a rebuild.
    view->UpdateMaterials();
    EXPECT_FALSE(view->lightBlockView->activeSelf());
}

TEST_F(TileViewsTest, TheGridQuadAndParticlesOfAPaintedTile) {
    StartIn("classic");
    // Our templates leave them empty; a tile that has them shows them on its first cover.
    Tile* tile = At(2, 1);
    auto* view = tile->GetComponent<TileView>();
    GameObject* quad = GameObject::Create("PaintedGrid", tile->transform());
    auto* particles = GameObject::Create("Sparks", tile->transform())->AddComponent<engine::ParticleSystem>();
    // Keeps the system from starting by itself, so that isPlaying can only come from the cover.
    particles->main.playOnAwake = false;
    view->paintedGridQuad = quad;
    view->paintedTilesParticles = particles;
    tile->CoverByPlayer(true);
    EXPECT_TRUE(quad->activeSelf());
    EXPECT_TRUE(particles->isPlaying());
    // A copy keeps its references, the mask included.
    TileView copy(*view);
    EXPECT_EQ(copy.paintedGridQuad.get(), quad);
    EXPECT_EQ(copy.spriteMask.get(), view->spriteMask.get());
    EXPECT_EQ(copy.lightBlockView.get(), view->lightBlockView.get());
}

TEST_F(MazeFixture, RaysTurnByTheirSpeedEveryFrameAndTheSkyIsAMarker) {
    // The scene holds just these two objects, so no game code can turn the ray. It has to be
    // registered before it can be loaded by name.
    engine.RegisterScene("Rays", [] {
        auto* ray = GameObject::Create("Ray")->AddComponent<RayRotation>();
        ray->_speed = 2.0f;
        GameObject::Create("Sky")->AddComponent<SkyView>();
    });
    engine.LoadSceneNow("Rays");
    engine.StepFrames(10);
    const float z = GameObject::Find("Ray")->transform()->localEulerAngles().z;
    // 2 degrees a frame over 10 frames make 20. The tolerance accepts 18 to 22, which is nine to
    // eleven updates; the speed counts per frame, not per second.
    EXPECT_NEAR(z, 20.0f, 2.01f); // one or two frames may pass before the first update
    EXPECT_TRUE(GameObject::Find("Sky")->GetComponent<SkyView>());
}

} // namespace
