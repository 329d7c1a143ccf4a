#include "games/maze_paint/themes/MazeThemes.h"

#include "games/maze_paint/ball/CrelunePlayerController.h"
#include "games/maze_paint/ball/DiscoBallView.h"
#include "games/maze_paint/themes/DiscoThemeMaterials.h"
#include "games/maze_paint/points/GemCollector.h"
#include "games/maze_paint/feedback/MazeSounds.h"
#include "games/maze_paint/views/PaintedTileAnimatorController.h"
#include "games/maze_paint/ball/Player.h"
#include "games/maze_paint/ball/PlayerSoundController.h"
#include "games/maze_paint/ball/PlayerView.h"
#include "games/maze_paint/ball/SquashAndStretchTransform.h"
#include "games/maze_paint/themes/ThemeMaterials.h"
#include "games/maze_paint/field/Tile.h"
#include "games/maze_paint/field/TilePainter.h"
#include "games/maze_paint/views/TileView.h"
#include "games/maze_paint/views/TileWave.h"
#include "games/maze_paint/views/TileWaveManager.h"
#include "games/maze_paint/ball/WormPlayerView.h"
#include "games/maze_paint/themes/WormThemeMaterials.h"

#include "helpers/SwipeRecognizer.h"

#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace maze_paint {
namespace {

using engine::Color;
using engine::GameObject;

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
    scheme->particlesColor = ball;
    scheme->paintedColors = std::move(painted);
    return scheme;
}

template <class TMaterials> engine::Prefab MaterialsTemplate() {
    return [] {
        GameObject* object = GameObject::Create("ThemeMaterials");
        object->AddComponent<TMaterials>();
        return object;
    };
}

std::shared_ptr<ColorSchemeManager> Schemes(std::vector<std::shared_ptr<LevelColorScheme>> first,
                                            std::vector<std::shared_ptr<LevelColorScheme>> loop) {
    auto manager = std::make_shared<ColorSchemeManager>();
    manager->firstColorSchemes = std::move(first);
    manager->loopColorSchemes = std::move(loop);
    return manager;
}

std::shared_ptr<ThemeData> Classic() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "classic";
    const Color bg = Rgb(34, 40, 64), wall = Rgb(238, 232, 220), floor = Rgb(52, 60, 92);
    theme->ColorSchemeManager = Schemes(
        {Scheme(bg, wall, floor, Rgb(255, 90, 110), {Rgb(255, 120, 140), Rgb(255, 170, 120)}),
         Scheme(bg, wall, floor, Rgb(80, 200, 255), {Rgb(90, 210, 255), Rgb(140, 120, 255)}),
         Scheme(bg, wall, floor, Rgb(120, 230, 120), {Rgb(130, 235, 140), Rgb(250, 230, 110)})},
        {Scheme(Rgb(40, 30, 60), wall, Rgb(60, 48, 88), Rgb(255, 200, 60), {Rgb(255, 210, 80), Rgb(255, 140, 60)}),
         Scheme(Rgb(20, 48, 56), wall, Rgb(34, 70, 80), Rgb(255, 120, 200), {Rgb(255, 130, 210), Rgb(200, 120, 255)}),
         Scheme(Rgb(56, 28, 36), wall, Rgb(80, 44, 54), Rgb(110, 240, 220), {Rgb(110, 240, 220), Rgb(100, 180, 255)}),
         Scheme(Rgb(26, 36, 26), wall, Rgb(40, 56, 40), Rgb(255, 110, 80), {Rgb(255, 120, 90), Rgb(255, 220, 120)}),
         Scheme(bg, wall, floor, Rgb(200, 140, 255), {Rgb(210, 150, 255), Rgb(120, 200, 255)})});
    theme->playerViewTemplate = [] { return MazeThemes::BuildBall(Rgb(255, 90, 110), false); };
    theme->tileTemplate = [] { return MazeThemes::BuildTile(false); };
    theme->themeMaterialManagerTemplate = MaterialsTemplate<ThemeMaterials>();
    theme->MultipleFloorColors = false;
    return theme;
}

std::shared_ptr<ThemeData> Disco() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "disco";
    const Color bg = Rgb(18, 12, 30), wall = Rgb(90, 60, 140), floor = Rgb(36, 26, 56);
    std::vector<Color> party = {Rgb(255, 80, 160), Rgb(80, 220, 255), Rgb(255, 230, 80), Rgb(140, 255, 120)};
    theme->ColorSchemeManager =
        Schemes({Scheme(bg, wall, floor, Rgb(255, 255, 255), party),
                 Scheme(bg, Rgb(60, 90, 150), floor, Rgb(255, 220, 120), {party[1], party[2], party[0]}),
                 Scheme(bg, Rgb(150, 60, 110), floor, Rgb(200, 255, 255), {party[0], party[3]})},
                {Scheme(bg, wall, floor, Rgb(255, 255, 255), {party[2], party[3]}),
                 Scheme(Rgb(10, 20, 30), Rgb(40, 100, 140), Rgb(20, 40, 56), Rgb(255, 160, 80), {party[1], party[0]}),
                 Scheme(Rgb(30, 10, 20), Rgb(140, 40, 80), Rgb(56, 20, 36), Rgb(120, 255, 200), party),
                 Scheme(bg, Rgb(100, 100, 40), floor, Rgb(255, 120, 255), {party[2], party[0], party[1]}),
                 Scheme(bg, wall, floor, Rgb(255, 240, 200), {party[3], party[1]})});
    theme->playerViewTemplate = [] { return MazeThemes::BuildBall(Rgb(255, 255, 255), true); };
    theme->tileTemplate = [] { return MazeThemes::BuildTile(false); };
    theme->themeMaterialManagerTemplate = MaterialsTemplate<DiscoThemeMaterials>();
    theme->VictoryColorAnimation = true;
    return theme;
}

std::shared_ptr<ThemeData> Worm() {
    auto theme = std::make_shared<ThemeData>();
    theme->id = "worm";
    const Color bg = Rgb(196, 226, 160), wall = Rgb(110, 150, 80), floor = Rgb(150, 110, 70);
    theme->ColorSchemeManager =
        Schemes({Scheme(bg, wall, floor, Rgb(240, 120, 150), {Rgb(240, 150, 170), Rgb(200, 90, 120)}),
                 Scheme(bg, wall, floor, Rgb(250, 200, 90), {Rgb(250, 210, 110), Rgb(220, 150, 60)}),
                 Scheme(bg, wall, floor, Rgb(150, 200, 250), {Rgb(160, 210, 250), Rgb(100, 150, 220)})},
                {Scheme(Rgb(220, 210, 150), Rgb(150, 130, 70), floor, Rgb(240, 120, 150),
                        {Rgb(240, 150, 170), Rgb(200, 90, 120)}),
                 Scheme(Rgb(170, 220, 200), Rgb(80, 140, 120), floor, Rgb(250, 160, 80),
                        {Rgb(250, 180, 110), Rgb(220, 120, 60)}),
                 Scheme(bg, wall, Rgb(120, 90, 60), Rgb(200, 120, 240), {Rgb(210, 150, 250), Rgb(150, 90, 200)}),
                 Scheme(Rgb(230, 200, 170), Rgb(160, 110, 80), floor, Rgb(120, 200, 120),
                        {Rgb(140, 220, 140), Rgb(80, 160, 90)}),
                 Scheme(bg, wall, floor, Rgb(250, 110, 90), {Rgb(250, 140, 120), Rgb(210, 80, 70)})});
    theme->playerViewTemplate = [] { return MazeThemes::BuildWorm(Rgb(240, 120, 150)); };
    theme->tileTemplate = [] { return MazeThemes::BuildTile(true); };
    theme->themeMaterialManagerTemplate = MaterialsTemplate<WormThemeMaterials>();
    return theme;
}

} // namespace

std::vector<std::shared_ptr<ThemeData>> MazeThemes::Create() {
    return {Classic(), Disco(), Worm()};
}

GameObject* MazeThemes::BuildTile(bool waves) {
    GameObject* object = GameObject::Create("Tile");
    Tile* tile = object->AddComponent<Tile>();
    // Wall tops are drawn for all walls at once (WallBatchView); the block view only marks the cell.
    GameObject* block = GameObject::Create("Block", object->transform());
    // The floor is a flat quad facing the camera above.
    GameObject* normal =
        engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Normal", object->transform());
    normal->transform()->SetLocalPosition({0.0f, 0.01f, 0.0f});
    normal->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    normal->transform()->SetLocalScale({0.94f, 0.94f, 1.0f});
    auto* view = object->AddComponent<TileView>();
    view->tile = tile;
    view->blockView = block;
    view->normalView = normal;
    view->floorRenderer = normal->GetComponent<engine::MeshRenderer>();
    view->paintSound = MazeSounds::Clip(MazeSounds::Paint);
    auto* animator = object->AddComponent<PaintedTileAnimatorController>();
    animator->tileView = view;
    animator->animated = normal->transform();
    animator->renderer = normal->GetComponent<engine::MeshRenderer>();
    if (waves) {
        GameObject* wave = GameObject::Create("Wave", object->transform());
        wave->transform()->SetLocalPosition({0.0f, 0.005f, 0.0f});
        wave->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto* ripple = wave->AddComponent<engine::SkinnedMeshRenderer>();
        auto quad = engine::PrimitiveMesh::Create(engine::PrimitiveType::Quad);
        ripple->SetSharedMesh(quad);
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

namespace {

// The parts every ball shares: place, slides, painting and sounds.
GameObject* BallBase(CrelunePlayerController*& controller) {
    GameObject* object = GameObject::Create("Player");
    Player* player = object->AddComponent<Player>();
    object->AddComponent<helpers::SwipeRecognizer>();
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
    collider->SetCenter({0.0f, 0.45f, 0.0f});
    collider->SetRadius(0.35f);
    object->AddComponent<GemCollector>();
    return object;
}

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
    auto* view = object->AddComponent<PlayerView>();
    view->playerController = controller;
    view->ballRenderer = renderer;
    view->movementParticles = Particles(object, "MovementParticles", true);
    view->collisionParticles = Particles(object, "CollisionParticles", false);
}

} // namespace

GameObject* MazeThemes::BuildBall(const Color& color, bool disco) {
    CrelunePlayerController* controller = nullptr;
    GameObject* object = BallBase(controller);
    GameObject* squash = GameObject::Create("Squash", object->transform());
    squash->transform()->SetLocalPosition({0.0f, 0.45f, 0.0f});
    GameObject* ball = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Sphere, "Ball", squash->transform());
    ball->transform()->SetLocalScale({0.75f, 0.75f, 0.75f});
    if (!disco) {
        auto* squashView = object->AddComponent<SquashAndStretchTransform>();
        squashView->playerController = controller;
        squashView->scaleTarget = squash->transform();
        squashView->spring.VelocityStretch = 0.012f;
    } else {
        auto* view = object->AddComponent<DiscoBallView>();
        view->playerController = controller;
        view->scaleTarget = squash->transform();
        view->rotationTarget = ball->transform();
        view->spring.VelocityStretch = 0.012f;
    }
    auto* renderer = ball->GetComponent<engine::MeshRenderer>();
    renderer->material()->SetColor(color);
    AddView(object, controller, renderer);
    return object;
}

GameObject* MazeThemes::BuildWorm(const Color& color) {
    CrelunePlayerController* controller = nullptr;
    GameObject* object = BallBase(controller);
    GameObject* snake = GameObject::Create("Snake", object->transform());
    snake->transform()->SetLocalPosition({0.0f, 0.3f, 0.0f});
    GameObject* body = GameObject::Create("Body", snake->transform());
    // The capsule lies along the slide; its rest pose is the stretched worm,
    // and blend shape 0 at 100 pulls it together.
    body->transform()->SetLocalRotation(engine::Quaternion::Euler(90.0f, 0.0f, 0.0f));
    body->transform()->SetLocalScale({0.55f, 0.55f, 0.55f});
    auto compact = engine::PrimitiveMesh::Create(engine::PrimitiveType::Capsule);
    auto stretched = std::make_shared<engine::Mesh>(*compact);
    std::vector<engine::Vector3> pull;
    for (engine::Vector3& v : stretched->vertices) {
        engine::Vector3 rest = v;
        v.y *= 2.4f;
        pull.push_back(rest - v);
    }
    stretched->RecalculateBounds();
    auto* renderer = body->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(stretched);
    renderer->AddBlendShape("Contract", std::move(pull));
    renderer->SetBlendShapeWeight(0, 100.0f);
    renderer->material()->SetColor(color);
    auto* worm = object->AddComponent<WormPlayerView>();
    worm->snakeTransform = snake->transform();
    worm->BodyRenderer = renderer;
    AddView(object, controller, renderer);
    return object;
}

} // namespace maze_paint
