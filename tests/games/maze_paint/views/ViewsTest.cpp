// Views and effects in the game scene: paint animation, victory fade and
// vignette, the victory screen's timing by theme, the disco ball, popups.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/ball/DiscoBallView.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/ball/SquashAndStretch.h"
#include "games/maze_paint/ball/SquashAndStretchTransform.h"
#include "games/maze_paint/ball/SquashSpring.h"
#include "games/maze_paint/field/ObrintGrid.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/screens/UAnimatedPopup.h"
#include "games/maze_paint/screens/UVictory.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/views/PaintedTileAnimatorController.h"
#include "games/maze_paint/views/TileView.h"
#include "games/maze_paint/views/WallBatchView.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using namespace maze_paint;
using engine::GameObject;

struct ViewsTest : MazeFixture {
    void StartIn(const std::string& theme) {
        engine::PlayerPrefs::SetString("StoredThemeId", theme);
        StartGame();
    }
    Tile* At(int x, int y) { return ObrintGrid::GetInstance()->TileAt(x, y); }
    // The walls share this one material, so a single read stands for the colour of them all.
    engine::Color WallColour() { return ThemeMaterials::GetInstance()->BlockTileMaterialLight->GetColor("_Color"); }
    float VignetteAlpha() { return GameObject::Find("Vignette")->GetComponent<engine::CanvasGroup>()->alpha(); }
    // Gives an empty string while the object cannot be found, so a test can ask for the text
    // before the delayed screen is up without a null check.
    std::string VictoryText() {
        GameObject* text = GameObject::Find("VictoryText");
        return text ? text->GetComponent<engine::Text>()->text() : "";
    }
};

TEST_F(ViewsTest, EveryCoverAnimatesTheFirstPaints) {
    StartIn("classic");
    Tile* tile = At(2, 1);
    auto* view = tile->GetComponent<TileView>();
    auto* animator = tile->GetComponent<PaintedTileAnimatorController>();
    int painted = 0;
    // The event fires on the first paint only, while the animation plays on each cover; that is
    // why two covers give a PlayCount of 2 but one event.
    view->onTilePaintedEvent.AddListener([&](std::shared_ptr<engine::Material>) { ++painted; });
    tile->CoverByPlayer(true);
    tile->CoverByPlayer(true);
    EXPECT_EQ(animator->PlayCount(), 2);
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(view->PaintedMaterial(), ThemeMaterials::GetInstance()->paintedTileMaterials[0]);
    // The start tile, painted before its view started, shows painted too.
    EXPECT_TRUE(At(1, 1)->GetComponent<TileView>()->WasPainted());
}

TEST_F(ViewsTest, AllWallsAreOneRendererWithTheSharedWallMaterial) {
    StartIn("classic");
    int walls = 0;
    // Counts the tiles that are not free, so the batch is held to the field itself and not to a
    // fixed number that would break with the level.
    for (const auto& tile : ObrintGrid::GetInstance()->allTiles)
        walls += tile->IsFree() ? 0 : 1;
    auto* batch = engine::FindObjectOfType<WallBatchView>();
    ASSERT_TRUE(batch);
    EXPECT_EQ(batch->WallCount(), walls);
    auto* renderer = GameObject::Find("Walls")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(renderer->sharedMaterial(), ThemeMaterials::GetInstance()->BlockTileMaterialLight);
}

TEST_F(ViewsTest, PlainVictoryKeepsTheWallsAndShowsTheTextAtOnce) {
    StartIn("classic");
    const engine::Color walls = WallColour();
    // The skip offer is open when the level is won, and the victory text must still come up. No
    // frame is stepped before the check, since a plain theme has no delay.
    World().OpenSkipOffer();
    World().WinGame();
    EXPECT_EQ(VictoryText(), "Level 1 completed!");
    // Longer than the disco fade takes in the next test, so a fade started by mistake would have
    // changed the walls or the vignette by now.
    engine.StepSeconds(1.5f);
    EXPECT_TRUE(WallColour() == walls);
    EXPECT_FLOAT_EQ(VignetteAlpha(), 0.0f);
}

TEST_F(ViewsTest, DiscoVictoryFadesTheWallsAndDelaysTheText) {
    StartIn("disco");
    // Read before the win, as the colour the walls are expected to end on.
    const engine::Color background = World().LevelInfo()->TargetColorScheme->backgroundColor;
    World().WinGame();
    EXPECT_EQ(VictoryText(), "");
    engine.StepFrames(1);
    // A press on the frame after the win leads on, even before the text shows.
    auto* victory = engine::FindObjectOfType<UVictory>();
    // Pressing on is enabled apart from the text, so a quick player need not wait for the delay.
    EXPECT_TRUE(victory->RestartEnabled());
    engine.StepSeconds(0.5f);
    EXPECT_EQ(VictoryText(), "");
    // About 1.1 s after the win in all. The text was still missing at about 0.5 s, so its delay
    // lies between the two checks, and both fades have ended by the second.
    engine.StepSeconds(0.6f);
    EXPECT_EQ(VictoryText(), "Level 1 completed!");
    EXPECT_TRUE(WallColour() == background);
    EXPECT_NEAR(VignetteAlpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(GameObject::Find("LevelLabel")->GetComponent<engine::Text>()->color() ==
                ThemeMaterials::GetInstance()->uiColorDark);
}

TEST_F(ViewsTest, TheDiscoBallRollsAfterEachSlideAndTheRollDies) {
    StartIn("disco");
    auto* ball = Player::GetInstance()->GetComponent<DiscoBallView>();
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->RotationSpeedActual(), 0.0f);
    Player::GetInstance()->GetComponent<CrelunePlayerController>()->MoveDirection(helpers::EDirection::Right);
    // Time enough for the slide to end and start the roll. The speed is above zero but never over
    // rotationSpeed, its upper bound.
    engine.StepSeconds(0.3f);
    float afterMove = ball->RotationSpeedActual();
    EXPECT_GT(afterMove, 0.0f);
    EXPECT_LE(afterMove, ball->rotationSpeed);
    engine.StepSeconds(1.0f);
    // Without another slide the roll loses speed, so a second later it has to be slower than just
    // after the move.
    EXPECT_LT(ball->RotationSpeedActual(), afterMove);
}

TEST_F(ViewsTest, ThePlainBallStretchesAlongItsSlideInItsShaderAndLeavesATrail) {
    StartIn("classic");
    auto* squash = Player::GetInstance()->GetComponentInChildren<SquashAndStretch>();
    ASSERT_TRUE(squash && squash->meshView);
    // Fetches the property block afresh on each call, because the squash is sent to the shader
    // through it each frame and a block read earlier keeps its old value. Negative means
    // stretched, positive flattened, 0 round.
    auto squashOf = [&] {
        engine::MaterialPropertyBlock block;
        squash->meshView->GetPropertyBlock(block);
        return block.GetFloat("_Squash");
    };
    auto trails = Player::GetInstance()->gameObject()->GetComponentsInChildren<engine::TrailRenderer>();
    ASSERT_EQ(trails.size(), 2u);
    Player::GetInstance()->GetComponent<CrelunePlayerController>()->MoveDirection(helpers::EDirection::Right);
    // Short enough to catch the ball in mid-slide; after the stop the spring swings back and the
    // sign could be either.
    engine.StepSeconds(0.05f);
    EXPECT_LT(squashOf(), 0.0f); // stretched along the slide while it runs
    engine::MaterialPropertyBlock block;
    squash->meshView->GetPropertyBlock(block);
    // The shader gets the radius from the same spring, so the two cannot drift apart.
    EXPECT_FLOAT_EQ(block.GetFloat("_Radius"), squash->spring.CollisionRadius);
    // Moving along x turns the ball's y axis onto the slide.
    EXPECT_NEAR(squash->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // Two points are the least that draw a piece of trail.
    EXPECT_GE(trails[0]->positionCount(), 2);
    // Gives the spring time to settle, so what remains is close to round.
    engine.StepSeconds(2.0f);
    EXPECT_NEAR(squashOf(), 0.0f, 1e-2f);
    // The next slide starts its trails afresh.
    Player::GetInstance()->GetComponent<CrelunePlayerController>()->MoveDirection(helpers::EDirection::Up);
    // Checked with no frame in between: the trail is cleared as the slide starts. Otherwise a line
    // would be drawn on from the last slide.
    EXPECT_LE(trails[0]->positionCount(), 1);
    // Held in its test pose the squash stays put.
    squash->Test = true;
    squash->Squash = 0.3f;
    engine.StepFrames(3);
    EXPECT_FLOAT_EQ(squashOf(), 0.3f);
}

TEST_F(ViewsTest, TheOldRollScrollsTheTextureAndTheTransformViewScales) {
    StartIn("disco");
    auto* ball = Player::GetInstance()->GetComponent<DiscoBallView>();
    ASSERT_TRUE(ball->meshView && ball->animator);
    EXPECT_FALSE(ball->animator->enabled());
    Player::GetInstance()->GetComponent<CrelunePlayerController>()->MoveDirection(helpers::EDirection::Right);
    // RotateOld needs a ball in motion, so it is called by hand in mid-slide. The slide runs along
    // x, so only the x offset may change.
    engine.StepSeconds(0.05f);
    ball->RotateOld();
    EXPECT_NE(ball->meshView->material()->mainTextureOffset().x, 0.0f);
    EXPECT_EQ(ball->meshView->material()->mainTextureOffset().y, 0.0f);
    // The ball's level-end animator: a hop on the spot.
    World().WinGame();
    EXPECT_TRUE(ball->animator->enabled());
    // A quarter of a second in, the hop is well off the ground. It moves the scale target locally,
    // so the ball's own place on the field is left alone.
    engine.StepSeconds(0.25f);
    EXPECT_GT(ball->scaleTarget->localPosition().y, 0.5f);

    // The transform form, on any moving object.
    GameObject* box = GameObject::Create("Box");
    GameObject* shape = GameObject::Create("Shape", box->transform());
    auto* view = box->AddComponent<SquashAndStretchTransform>();
    view->scaleTarget = shape->transform();
    view->spring.VelocityStretch = 0.05f;
    // The first frame gives the spring a position to measure from; only then does the jump of one
    // unit along z count as movement. The child is scaled, not the moving box.
    engine.StepFrames(1);
    box->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    engine.StepFrames(1);
    EXPECT_FALSE(view->spring.BallDirectionHorizontal());
    EXPECT_GT(shape->transform()->localScale().y, 1.0f);
}

TEST(SquashSpringTest, DirectionAndAZeroFrame) {
    SquashSpring spring;
    spring.VelocityStretch = 0.1f;
    // The first step has nothing before it and just sets the starting point. Each later step works
    // on the difference: the third goes from (1, 0, 1) to (2, 0, 1), which is x alone, so the
    // direction turns horizontal.
    spring.Step({0, 0, 0}, 0.02f);
    spring.Step({1, 0, 1}, 0.02f); // x and z in one frame: z wins
    EXPECT_FALSE(spring.BallDirectionHorizontal());
    spring.Step({2, 0, 1}, 0.02f);
    EXPECT_TRUE(spring.BallDirectionHorizontal());
    // Speed is distance over time, so a zero length would divide by zero and leave infinities or
    // NaN in the spring for good.
    spring.Step({2, 0, 1}, 0.0f); // a frame of zero length is skipped
    EXPECT_TRUE(std::isfinite(spring.Squash()) && std::isfinite(spring.SquashVelocity()));
    EXPECT_LT(spring.Squash(), 0.0f); // moving stretches
    // 200 steps of 0.02 s at one spot are 4 s of rest.
    for (int i = 0; i < 200; ++i)
        spring.Step({2, 0, 1}, 0.02f);
    EXPECT_NEAR(spring.Squash(), 0.0f, 1e-3f); // resting settles
}

TEST_F(ViewsTest, PopupsOpenWithinHalfASecond) {
    StartIn("classic");
    GameObject::Find("Settings")->GetComponent<engine::Button>()->onClick.Invoke();
    auto* popup = GameObject::Find("SettingsPopup")->GetComponent<UAnimatedPopup>();
    // False right after the click: the popup already exists, but it counts as displaying only once
    // its opening animation is through.
    EXPECT_FALSE(popup->IsDisplaying());
    engine.StepSeconds(0.5f);
    EXPECT_TRUE(popup->IsDisplaying());
}

} // namespace
