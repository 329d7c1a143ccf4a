/*
 * Builds the game's themes in code: records of colours and flags, plus templates that make the
 * object trees when they are called. The theme functions fill the records and point their
 * templates at the Build functions of MazeThemes. Both player builders start from BallBase, which
 * hands back the controller, add their own body and then call AddView. Sprites and animator
 * controllers are function statics, made on first use and shared by later objects, while several
 * animation paths depend on the child names given here.
 */
#include "games/maze_paint/themes/MazeThemes.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/ball/DiscoBallView.h"
#include "games/maze_paint/themes/DiscoThemeMaterials.h"
#include "games/maze_paint/points/GemCollector.h"
#include "games/maze_paint/feedback/MazeSounds.h"
#include "games/maze_paint/views/DiscoLightSprite.h"
#include "games/maze_paint/views/PaintedTileAnimatorController.h"
#include "games/maze_paint/views/RayRotation.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/ball/PlayerSoundController.h"
#include "games/maze_paint/ball/PlayerView.h"
#include "games/maze_paint/ball/SquashAndStretch.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/field/TilePainter.h"
#include "games/maze_paint/views/TileView.h"
#include "games/maze_paint/views/TileWave.h"
#include "games/maze_paint/views/TileWaveManager.h"
#include "games/maze_paint/ball/WormPlayerView.h"
#include "games/maze_paint/themes/WormThemeMaterials.h"

#include "helpers/SwipeRecognizer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TrailRenderer.h"

namespace maze_paint {
namespace {

using engine::Color;
using engine::GameObject;

// Takes channels from 0 to 255. The float divisor avoids integer division: 51 becomes 0.2, where
// 51 / 255 would give 0.
Color Rgb(int r, int g, int b) {
    return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

std::shared_ptr<LevelColorScheme> Scheme(Color background, Color wall, Color floor, Color ball,
                                         std::vector<Color> painted) {
    auto scheme = std::make_shared<LevelColorScheme>();
    scheme->backgroundColor = background;
    scheme->wallColor = wall;
    scheme->floorColor = floor;
    scheme->ballColor = ball;
    // Particles take the ball's colour, so a scheme cannot set the two apart through this helper.
    scheme->particlesColor = ball;
    scheme->paintedColors = std::move(painted);
    return scheme;
}

template <class TMaterials> engine::Prefab MaterialsTemplate(Color uiLight, Color uiDark) {
    // The colours are captured by value because the template runs after this call has returned.
    // The template argument decides which materials class, and so which way of making painted
    // materials, the theme gets.
    return [uiLight, uiDark] {
        GameObject* object = GameObject::Create("ThemeMaterials");
        auto* materials = object->AddComponent<TMaterials>();
        materials->uiColorLight = uiLight;
        materials->uiColorDark = uiDark;
        return object;
    };
}

// Order matters in both lists. With three opening and five loop schemes, indices 0 to 2 take the
// opening ones in turn and index 3 onward draws a loop position from 0 to 4. Adding or moving a
// loop scheme therefore changes the look of later levels.
std::shared_ptr<ColorSchemeManager> Schemes(std::vector<std::shared_ptr<LevelColorScheme>> first,
                                            std::vector<std::shared_ptr<LevelColorScheme>> loop) {
    auto manager = std::make_shared<ColorSchemeManager>();
    manager->firstColorSchemes = std::move(first);
    manager->loopColorSchemes = std::move(loop);
    return manager;
}

// The texts over each theme's background and the ball over its painted trail are checked for contrast
// (ThemeContrastTest): light labels on the dark themes, dark ones on the worm's meadow, a light ball over
// deep paint and a deep worm over pastel paint.
std::shared_ptr<ThemeData> Classic() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "classic";
    const Color bg = Rgb(34, 40, 64), wall = Rgb(238, 232, 220), floor = Rgb(52, 60, 92), ball = Rgb(255, 250, 240);
    theme->ColorSchemeManager = Schemes(
        {Scheme(bg, wall, floor, ball, {Rgb(226, 56, 92), Rgb(214, 80, 40)}),
         Scheme(bg, wall, floor, ball, {Rgb(20, 130, 200), Rgb(120, 80, 220)}),
         Scheme(bg, wall, floor, ball, {Rgb(30, 140, 70), Rgb(170, 120, 0)})},
        {Scheme(Rgb(40, 30, 60), wall, Rgb(60, 48, 88), ball, {Rgb(200, 110, 0), Rgb(220, 70, 30)}),
         Scheme(Rgb(20, 48, 56), wall, Rgb(34, 70, 80), ball, {Rgb(210, 50, 150), Rgb(140, 70, 220)}),
         Scheme(Rgb(56, 28, 36), wall, Rgb(80, 44, 54), ball, {Rgb(0, 140, 130), Rgb(40, 110, 220)}),
         Scheme(Rgb(26, 36, 26), wall, Rgb(40, 56, 40), ball, {Rgb(220, 70, 50), Rgb(180, 120, 0)}),
         Scheme(bg, wall, floor, ball, {Rgb(150, 70, 230), Rgb(30, 120, 210)})});
    // The same colour as the ball in this theme's schemes; change both together, or the ball
    // starts out in a colour its schemes don't name.
    theme->playerViewTemplate = [] { return MazeThemes::BuildBall(Rgb(255, 250, 240), false); };
    theme->tileTemplate = [] { return MazeThemes::BuildTile(false); };
    theme->themeMaterialManagerTemplate = MaterialsTemplate<ThemeMaterials>(Rgb(255, 255, 255), Rgb(255, 255, 255));
    theme->MultipleFloorColors = false;
    return theme;
}

std::shared_ptr<ThemeData> Disco() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "disco";
    const Color bg = Rgb(18, 12, 30), wall = Rgb(90, 60, 140), floor = Rgb(36, 26, 56), ball = Rgb(255, 255, 255);
    const Color pink = Rgb(220, 40, 140), blue = Rgb(20, 130, 220), gold = Rgb(190, 140, 0), green = Rgb(50, 160, 60);
    // Schemes here hold two to four painted colours, and DiscoThemeMaterials appends a material
    // for each: four for the first scheme, two for the third.
    theme->ColorSchemeManager =
        Schemes({Scheme(bg, wall, floor, ball, {pink, blue, gold, green}),
                 Scheme(bg, Rgb(60, 90, 150), floor, ball, {blue, gold, pink}),
                 Scheme(bg, Rgb(150, 60, 110), floor, ball, {pink, green})},
                {Scheme(bg, wall, floor, ball, {gold, green}),
                 Scheme(Rgb(10, 20, 30), Rgb(40, 100, 140), Rgb(20, 40, 56), ball, {blue, pink}),
                 Scheme(Rgb(30, 10, 20), Rgb(140, 40, 80), Rgb(56, 20, 36), ball, {pink, blue, gold, green}),
                 Scheme(bg, Rgb(100, 100, 40), floor, ball, {gold, pink, blue}),
                 Scheme(bg, wall, floor, ball, {green, blue})});
    theme->playerViewTemplate = [] { return MazeThemes::BuildBall(Rgb(255, 255, 255), true); };
    // The second argument gives every tile a sprite mask. The rays of BuildDiscoLights are drawn
    // only inside masks, so without it they would not show.
    theme->tileTemplate = [] { return MazeThemes::BuildTile(false, true); };
    // A won level dims the screen under the vignette: the label turns a warm gold there.
    theme->themeMaterialManagerTemplate =
        MaterialsTemplate<DiscoThemeMaterials>(Rgb(255, 255, 255), Rgb(255, 224, 130));
    // UVictory reads this flag to hold its text back, and VignetteCanvas reads it to fade the
    // overlay.
    theme->VictoryColorAnimation = true;
    theme->UseSpriteMaskOnVictory = true;
    theme->victoryEffectTemplates = {[] { return MazeThemes::BuildDiscoLights(); }};
    return theme;
}

std::shared_ptr<ThemeData> Worm() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "worm";
    const Color bg = Rgb(196, 226, 160), wall = Rgb(110, 150, 80), floor = Rgb(150, 110, 70);
    theme->ColorSchemeManager =
        Schemes({Scheme(bg, wall, floor, Rgb(150, 30, 70), {Rgb(250, 190, 205), Rgb(250, 170, 190)}),
                 Scheme(bg, wall, floor, Rgb(120, 60, 0), {Rgb(252, 222, 140), Rgb(250, 200, 120)}),
                 Scheme(bg, wall, floor, Rgb(30, 60, 140), {Rgb(180, 220, 250), Rgb(160, 200, 245)})},
                {Scheme(Rgb(220, 210, 150), Rgb(150, 130, 70), floor, Rgb(150, 30, 70),
                        {Rgb(250, 190, 205), Rgb(250, 170, 190)}),
                 Scheme(Rgb(170, 220, 200), Rgb(80, 140, 120), floor, Rgb(140, 60, 0),
                        {Rgb(252, 210, 150), Rgb(250, 190, 130)}),
                 Scheme(bg, wall, Rgb(120, 90, 60), Rgb(90, 40, 140), {Rgb(225, 200, 250), Rgb(210, 180, 250)}),
                 Scheme(Rgb(230, 200, 170), Rgb(160, 110, 80), floor, Rgb(20, 100, 30),
                        {Rgb(190, 240, 190), Rgb(170, 230, 170)}),
                 Scheme(bg, wall, floor, Rgb(150, 40, 30), {Rgb(250, 200, 190), Rgb(250, 180, 170)})});
    // This matches the ball colour of the first scheme; several other schemes of this theme name a
    // different one.
    theme->playerViewTemplate = [] { return MazeThemes::BuildWorm(Rgb(150, 30, 70)); };
    theme->tileTemplate = [] { return MazeThemes::BuildTile(true); };
    // A light meadow: dark labels.
    theme->themeMaterialManagerTemplate = MaterialsTemplate<WormThemeMaterials>(Rgb(36, 48, 28), Rgb(36, 48, 28));
    return theme;
}

} // namespace

// Each call builds new records. UThemesScreen compares themes by pointer, so themes from two calls
// count as different even when their ids match.
std::vector<std::shared_ptr<ThemeData>> MazeThemes::Create() {
    return {Classic(), Disco(), Worm()};
}

// Assembles one cell: a block marker, a background, a floor and the components that drive them,
// with a mask and a wave on request. The parts the view and the paint animation need are handed
// over as pointers, but the shared animator controller finds the floor by its child name "Normal".
GameObject* MazeThemes::BuildTile(bool waves, bool victoryMask) {
    GameObject* object = GameObject::Create("Tile");
    Tile* tile = object->AddComponent<Tile>();
    // Wall tops are drawn for all walls at once (WallBatchView); the block view only marks the cell.
    GameObject* block = GameObject::Create("Block", object->transform());
    // Raised light blocks, shown only when the configuration turns block tiles on.
    GameObject* lightBlock =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "LightBlock", block->transform());
    // Lifted by half a unit so that a cube one unit high stands on the cell's plane instead of
    // sinking into it.
    lightBlock->transform()->SetLocalPosition({0.0f, 0.5f, 0.0f});
    lightBlock->SetActive(false);
    // Under the floor, shown by the paint animation when block tiles are on.
    GameObject* background =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Background", object->transform());
    background->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    background->SetActive(false);
    // The floor is a flat quad facing the camera above.
    GameObject* normal =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Normal", object->transform());
    normal->transform()->SetLocalPosition({0.0f, 0.01f, 0.0f});
    normal->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // With a one-unit quad this leaves 0.03 free along each edge, so floors one unit apart show a
    // gap of 0.06.
    normal->transform()->SetLocalScale({0.94f, 0.94f, 1.0f});
    auto* view = object->AddComponent<TileView>();
    view->tile = tile;
    view->tileBackground = background;
    view->blockView = block;
    view->lightBlockView = lightBlock;
    view->blockTileLightRenderer = lightBlock->GetComponent<engine::MeshRenderer>();
    view->normalView = normal;
    view->floorRenderer = normal->GetComponent<engine::MeshRenderer>();
    view->paintSound = MazeSounds::Clip(MazeSounds::Paint);
    if (victoryMask) {
        // Made with the first masked tile and shared by the later ones, so a big field does not
        // create a texture per cell.
        static const auto square = engine::Sprite::Create(engine::Texture2D::Create(1, 1, {255, 255, 255, 255}), 1.0f);
        GameObject* mask = GameObject::Create("SpriteMask", object->transform());
        mask->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* spriteMask = mask->AddComponent<engine::SpriteMask>();
        spriteMask->sprite = square;
        // The mask is off twice, as a disabled component and on an inactive object; showing it
        // takes both switches.
        spriteMask->SetEnabled(false);
        mask->SetActive(false);
        view->spriteMask = spriteMask;
    }
    // One controller for every tile: the pulse of the child "Normal".
    static const auto controller = PaintedTileAnimatorController::TileAnimatorController("Normal");
    auto* tileAnimator = object->AddComponent<engine::Animator>();
    tileAnimator->SetRuntimeAnimatorController(controller);
    // A new tile plays no pulse until its animator is enabled.
    tileAnimator->SetEnabled(false);
    auto* animator = object->AddComponent<PaintedTileAnimatorController>();
    animator->animator = tileAnimator;
    animator->tileView = view;
    animator->tileBackground = background;
    animator->renderer = normal->GetComponent<engine::MeshRenderer>();
    if (waves) {
        GameObject* wave = GameObject::Create("Wave", object->transform());
        // Lies between the background at height 0 and the floor at 0.01, so the quads don't fight
        // for the same depth. The floor covers its middle, and since the floor is scaled to 0.94
        // the ripple shows around its edge.
        wave->transform()->SetLocalPosition({0.0f, 0.005f, 0.0f});
        wave->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* ripple = wave->AddComponent<engine::SkinnedMeshRenderer>();
        auto quad = engine::PrimitiveMesh::Create(engine::PrimitiveType::Quad);
        ripple->SetSharedMesh(quad);
        // Blend shapes hold offsets, not positions. At weight 100 a corner at 0.5 moves by 0.15 to
        // 0.65, and at weight 50 it reaches 0.575.
        std::vector<engine::Vector3> grow;
        for (const engine::Vector3& v : quad->vertices)
            grow.push_back(v * 0.3f);
        ripple->AddBlendShape("Ripple", std::move(grow));
        auto* manager = object->AddComponent<TileWaveManager>();
        manager->tileView = view;
        manager->waveRenderers.push_back(wave->AddComponent<TileWave>());
        wave->SetActive(false);
    }
    return object;
}

// Builds a fan of coloured bars under one turning root, each fading in on its own component. The
// root lies flat at height 0.3, above the tile floors at 0.01.
GameObject* MazeThemes::BuildDiscoLights() {
    static const auto beam = engine::Sprite::Create(engine::Texture2D::Create(1, 1, {255, 255, 255, 255}), 1.0f);
    GameObject* lights = GameObject::Create("DiscoLights");
    lights->transform()->SetPosition({0.0f, 0.3f, 0.0f});
    // Flat over the field; the rays turn about the vertical.
    lights->transform()->SetRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    lights->AddComponent<RayRotation>()->_speed = 0.6f;
    const Color colours[] = {Rgb(255, 60, 170), Rgb(60, 200, 255), Rgb(255, 220, 60), Rgb(120, 255, 120)};
    for (int i = 0; i < 8; ++i) {
        GameObject* ray = GameObject::Create(engine::Str("Ray ", i + 1), lights->transform());
        // Eight steps of 22.5 degrees run from 0 to 157.5. The next step, 180, would lay a bar
        // through the centre over the first one again, so a change in the number of rays needs a
        // new angle.
        ray->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 22.5f * static_cast<float>(i)));
        ray->transform()->SetLocalScale({0.5f, 40.0f, 1.0f});
        auto* sprite = ray->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = beam;
        sprite->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
        auto* fade = ray->AddComponent<DiscoLightSprite>();
        fade->spriteRenderer = sprite;
        // Four colours serve eight rays, so rays 1 and 5 share one and stand 90 degrees apart.
        const Color c = colours[i % 4];
        // Start and target differ in alpha alone, so a ray fades in from 0 to 0.4 without a shift
        // in colour.
        fade->startColor = Color(c.r, c.g, c.b, 0.0f);
        fade->targetColor = Color(c.r, c.g, c.b, 0.4f);
        fade->fadeTime = 0.6f;
    }
    return lights;
}

namespace {

// The parts every ball shares: place, slides, painting and sounds.
GameObject* BallBase(CrelunePlayerController*& controller) {
    GameObject* object = GameObject::Create("Player");
    Player* player = object->AddComponent<Player>();
    object->AddComponent<helpers::SwipeRecognizer>();
    // Returned through the reference parameter, because the callers wire the same controller into
    // the views they add afterwards.
    controller = object->AddComponent<CrelunePlayerController>();
    controller->player = player;
    auto* painter = object->AddComponent<TilePainter>();
    painter->playerController = controller;
    auto* sounds = object->AddComponent<PlayerSoundController>();
    sounds->playerController = controller;
    sounds->onMovementStartedClip = MazeSounds::Clip(MazeSounds::Move);
    sounds->collisionClip = {MazeSounds::Clip(MazeSounds::Impact)};
    // Kinematic, so the tween-moved ball reports the gems' triggers.
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* collider = object->AddComponent<engine::SphereCollider>();
    // Centred at the height where BuildBall hangs its sphere. The radius of 0.35 stays just inside
    // the drawn 0.375 of a one-unit sphere scaled to 0.75. The worm hangs lower, at 0.3, yet uses
    // this same collider.
    collider->SetCenter({0.0f, 0.45f, 0.0f});
    collider->SetRadius(0.35f);
    object->AddComponent<GemCollector>();
    return object;
}

// Makes either of two effects from one flag. Looping gives a slow steady stream of 40 particles a
// second, which at lifetimes of 0.2 to 0.4 seconds keeps roughly 8 to 16 alive; otherwise a single
// burst of 12 flies out faster. Neither starts by itself.
engine::ParticleSystem* Particles(GameObject* parent, const std::string& name, bool loop) {
    GameObject* object = GameObject::Create(name, parent->transform());
    object->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.playOnAwake = false;
    particles->main.loop = loop;
    particles->main.duration = loop ? 1.0f : 0.1f;
    particles->main.startLifetime = engine::MinMaxCurve(0.2f, 0.4f);
    particles->main.startSpeed = loop ? engine::MinMaxCurve(0.2f, 0.6f) : engine::MinMaxCurve(2.0f, 4.0f);
    particles->main.startSize = engine::MinMaxCurve(0.08f, 0.16f);
    // In world space, particles already emitted stay where they were born while the ball moves on;
    // in local space they would travel along with it.
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->emission.rateOverTime = loop ? 40.0f : 0.0f;
    if (!loop)
        particles->emission.bursts = {{0.0f, 12}};
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape.radius = 0.2f;
    return particles;
}

// The look: the ball's colour, a spray while it slides, a puff where it hits the wall.
void AddView(GameObject* object, CrelunePlayerController* controller, engine::Renderer* renderer) {
    // BuildBall looks this component up afterwards to attach its trails, so AddView has to come
    // before that step.
    auto* view = object->AddComponent<PlayerView>();
    view->playerController = controller;
    view->ballRenderer = renderer;
    view->movementParticles = Particles(object, "MovementParticles", true);
    view->collisionParticles = Particles(object, "CollisionParticles", false);
}

// A one-state-per-name controller: each named state plays its clip once and falls back to "Idle"; a trigger
// of the same name enters it from any state.
std::shared_ptr<engine::AnimatorController>
TriggeredStates(std::vector<std::pair<std::string, std::shared_ptr<engine::AnimationClip>>> states) {
    auto controller = std::make_shared<engine::AnimatorController>();
    // The loop goes on using this reference while it adds further states, which relies on AddState
    // leaving earlier states in place. The state has no clip, so it animates nothing.
    engine::AnimatorState& idle = controller->AddState("Idle");
    controller->layer(0).SetDefaultState(idle);
    for (auto& [name, clip] : states) {
        controller->AddParameter(name, engine::AnimatorControllerParameterType::Trigger);
        engine::AnimatorState& state = controller->AddState(name, clip);
        state.AddTransition(idle).hasExitTime = true;
        controller->AddAnyStateTransition(state).AddCondition(engine::AnimatorConditionMode::If, 0.0f, name);
    }
    return controller;
}

std::shared_ptr<engine::AnimationClip> Pulse(const std::string& path, const std::string& property, float rest,
                                             float peak, float seconds, bool loop = false) {
    auto clip = std::make_shared<engine::AnimationClip>();
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, rest, seconds * 0.5f, peak);
    curve.AddKey(seconds, rest);
    clip->SetCurve(path, property, curve);
    clip->loop = loop;
    clip->SetLength(seconds);
    return clip;
}

} // namespace

// Hangs the sphere below a separate "Squash" node. The plain ball gets a squash component and
// trails; the disco ball gets its own view and a hop animation instead.
GameObject* MazeThemes::BuildBall(const Color& color, bool disco) {
    CrelunePlayerController* controller = nullptr;
    GameObject* object = BallBase(controller);
    GameObject* squash = GameObject::Create("Squash", object->transform());
    // The hop clip animates this node's height by name and rests at the same 0.45; if one changes
    // without the other, the ball jumps when the hop starts.
    squash->transform()->SetLocalPosition({0.0f, 0.45f, 0.0f});
    GameObject* ball = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Sphere, "Ball", squash->transform());
    ball->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    auto* renderer = ball->GetComponent<engine::MeshRenderer>();
    if (!disco) {
        // The squash is drawn by the ball's renderer from its "_Squash" and "_Radius".
        auto* squashView = ball->AddComponent<SquashAndStretch>();
        squashView->meshView = renderer;
        squashView->spring.VelocityStretch = 0.012f;
    } else {
        auto* view = object->AddComponent<DiscoBallView>();
        view->playerController = controller;
        view->meshView = renderer;
        // Scaling acts on the parent and rotation on the child, so rolling the ball does not turn
        // the direction in which it is squashed.
        view->scaleTarget = squash->transform();
        view->rotationTarget = ball->transform();
        view->spring.VelocityStretch = 0.012f;
        // The celebration of a won level: the ball hops on the spot.
        static const auto hop = [] {
            // This local controller animates and hides the outer player controller of the same
            // name. Its single looping state lifts the node from 0.45 to 0.95 at 0.25 seconds and
            // brings it back at 0.5.
            auto controller = std::make_shared<engine::AnimatorController>();
            controller->AddState("Hop", Pulse("Squash", "localPosition.y", 0.45f, 0.95f, 0.5f, true));
            return controller;
        }();
        auto* animator = object->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(hop);
        // Kept off because the clip needs no trigger; an enabled animator would hop during play
        // and hold the node's height.
        animator->SetEnabled(false);
        view->animator = animator;
    }
    renderer->material()->SetColor(color);
    AddView(object, controller, renderer);
    if (!disco) {
        // Two ribbons behind the plain ball, fading out: a faint wide glow and a bright core.
        GameObject* trails = GameObject::Create("Trails", object->transform());
        // Pairs of start width and start alpha: the wide ribbon is 0.5 at alpha 0.35, the core
        // 0.16 at 0.9. Both taper to nothing over a quarter of a second.
        const std::pair<float, float> ribbons[] = {{0.5f, 0.35f}, {0.16f, 0.9f}};
        for (const auto& [width, alpha] : ribbons) {
            GameObject* ribbon = GameObject::Create("Trail", trails->transform());
            ribbon->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
            auto* trail = ribbon->AddComponent<engine::TrailRenderer>();
            trail->time = 0.25f;
            trail->startWidth = width;
            trail->endWidth = 0.0f;
            trail->minVertexDistance = 0.15f;
            trail->colorGradient = engine::Gradient(Color(1.0f, 1.0f, 1.0f, alpha), Color(1.0f, 1.0f, 1.0f, 0.0f));
        }
        object->GetComponent<PlayerView>()->trailRendererParent = trails->transform();
    }
    return object;
}

// Builds a body and eyes under a "Snake" node, both shaped by a "Contract" blend shape. The
// animator sits on the root, so its clips reach the body as "Snake/Body".
GameObject* MazeThemes::BuildWorm(const Color& color) {
    CrelunePlayerController* controller = nullptr;
    GameObject* object = BallBase(controller);
    GameObject* snake = GameObject::Create("Snake", object->transform());
    snake->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    GameObject* body = GameObject::Create("Body", snake->transform());
    // The capsule lies along the slide; its rest pose is the stretched worm,
    // and blend shape 0 at 100 pulls it together.
    body->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    // The x scale of 0.55 is also the rest value of the "Run" and "Hit" clips, so all three must
    // change together or the body snaps to another width.
    body->transform()->SetLocalScale({0.55f, 0.55f, 0.55f});
    auto compact = engine::PrimitiveMesh::Create(engine::PrimitiveType::Capsule);
    // A copy is stretched, so the compact mesh keeps its own vertices.
    auto stretched = std::make_shared<engine::Mesh>(*compact);
    std::vector<engine::Vector3> pull;
    for (engine::Vector3& v : stretched->vertices) {
        // The original position is saved before the stretch, and the offset leads back to it. A
        // vertex at y 1 moves to 2.4 with an offset of -1.4: weight 100 restores 1, and weight 50
        // gives 1.7.
        engine::Vector3 rest = v;
        v.y *= 2.4f;
        pull.push_back(rest - v);
    }
    // The bounds were copied from the short capsule; recalculating them keeps the long pose from
    // being culled too early.
    stretched->RecalculateBounds();
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(stretched);
    renderer->AddBlendShape("Contract", std::move(pull));
    renderer->SetBlendShapeWeight(0, 100.0f);
    renderer->material()->SetColor(color);
    // The eyes ride on the head: their blend shape pulls them back as the body contracts.
    GameObject* eyes = GameObject::Create("Eyes", snake->transform());
    auto eyeMesh = std::make_shared<engine::Mesh>(*engine::PrimitiveMesh::Create(engine::PrimitiveType::Sphere));
    std::vector<engine::Vector3> back;
    for (engine::Vector3& v : eyeMesh->vertices) {
        // Flattens one sphere into a wide bar toward negative z, which serves as both eyes. With a
        // radius of 0.5 it spans 0.02 to 0.22 in y and -0.72 to -0.52 in z; at full weight the
        // offset of 0.3 brings z to between -0.42 and -0.22.
        v = engine::Vector3(v.x * 0.45f, v.y * 0.2f + 0.12f, v.z * 0.2f - 0.62f);
        back.emplace_back(0.0f, 0.0f, 0.3f);
    }
    eyeMesh->RecalculateBounds();
    auto* eyesRenderer = eyes->AddComponent<engine::SkinnedMeshRenderer>();
    eyesRenderer->SetSharedMesh(eyeMesh);
    eyesRenderer->AddBlendShape("Contract", std::move(back));
    // Starts at the same weight as the body, so the two begin in the same contracted pose.
    eyesRenderer->SetBlendShapeWeight(0, 100.0f);
    eyesRenderer->material()->SetColor(Rgb(30, 24, 20));
    // "Run" wiggles the body as it sets off, "Hit" squeezes it where it stops.
    static const auto wormStates =
        TriggeredStates({{"Run", Pulse("Snake/Body", "localScale.x", 0.55f, 0.64f, 0.2f)},
                         {"Hit", Pulse("Snake/Body", "localScale.x", 0.55f, 0.46f, 0.15f)}});
    auto* wormAnimator = object->AddComponent<engine::Animator>();
    wormAnimator->SetRuntimeAnimatorController(wormStates);
    auto* worm = object->AddComponent<WormPlayerView>();
    worm->snakeTransform = snake->transform();
    worm->snakeAnimator = wormAnimator;
    // The view receives both skinned renderers, since body and eyes have separate blend shapes
    // whose weights have to move together.
    worm->BodyRenderer = renderer;
    worm->EyesRenderer = eyesRenderer;
    // The body's renderer alone is passed as the ball's, so the ball colour goes to the body and
    // the eyes keep their dark one.
    AddView(object, controller, renderer);
    return object;
}

} // namespace maze_paint
