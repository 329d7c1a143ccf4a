/*
 * Builds the snake game's scene in code: object models, factories, managers, sounds, the camera
 * and spawner, steering and the interface. Register sets the run order of key components and gives
 * Build to the engine under the scene's name. Build then runs the steps in turn, with the finished
 * models passed straight into the factories. Parts reach one another either through references
 * wired here or through static instances such as BallManager's, so a reference left out here tends
 * to show up as a feature that silently does nothing.
 */
#include "games/snake/SnakeScene.h"

#include "games/snake/Ball.h"
#include "games/snake/BallFactory.h"
#include "games/snake/BallFx.h"
#include "games/snake/BallFxFactory.h"
#include "games/snake/BallItem.h"
#include "games/snake/BallItemFactory.h"
#include "games/snake/BallItem_Collider.h"
#include "games/snake/BallManager.h"
#include "games/snake/BallMovementManager.h"
#include "games/snake/BallSnake.h"
#include "games/snake/BallSnake_BallCounter.h"
#include "games/snake/Ball_Collider.h"
#include "games/snake/Ball_MovementController.h"
#include "games/snake/Bar.h"
#include "games/snake/BarFactory.h"
#include "games/snake/Block.h"
#include "games/snake/BlockColorManager.h"
#include "games/snake/BlockFactory.h"
#include "games/snake/BlockFx.h"
#include "games/snake/BlockFxFactory.h"
#include "games/snake/Block_Collider.h"
#include "games/snake/CameraAdaptSizeToKeepSameWidth.h"
#include "games/snake/CameraFollowController.h"
#include "games/snake/GameStick.h"
#include "games/snake/GameSwipe.h"
#include "games/snake/SoundSnake.h"
#include "games/snake/SpawnManager.h"
#include "games/snake/Spawner.h"

#include "framework/input/Button.h"
#include "framework/input/TouchButtonController.h"
#include "framework/support/activation/Activator.h"
#include "framework/support/ads/AdsManager.h"
#include "framework/support/game/CallFirstLoadGame_OnStart.h"
#include "framework/support/game/Game.h"
#include "framework/support/game/GameScreenButton.h"
#include "framework/support/rate/SnakeRateManager.h"
#include "framework/support/simple_game/ActivatorController_Continue.h"
#include "framework/support/simple_game/ActivatorController_GameState.h"
#include "framework/support/simple_game/BestScoreCounter.h"
#include "framework/support/simple_game/ContinueButton.h"
#include "framework/support/simple_game/ContinueManager.h"
#include "framework/support/simple_game/CountdownCounter.h"
#include "framework/support/simple_game/OpenOptionsMenu.h"
#include "framework/support/simple_game/OptionsMenu.h"
#include "framework/support/simple_game/ScoreCounter.h"
#include "framework/support/simple_game/ScoreManager.h"
#include "framework/support/simple_game/ads/InterstitialPlacementOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/CloseRatePopUp.h"
#include "framework/support/simple_game/rate/OpenRatePopUp.h"
#include "framework/support/simple_game/rate/RateOpportunityOnGameOverConfirmed.h"
#include "framework/support/simple_game/rate/RatePopUp.h"
#include "framework/support/simple_game/rate/SelectStarButton.h"
#include "framework/support/simple_game/rate/Star.h"
#include "framework/support/simple_game/rate/Stars.h"

#include "hub/HubUi.h"
#include "hub/MainAll.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cmath>

namespace Quarnish {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;
using engine::Vector3;
namespace ui = hub::ui;
using namespace GameFramework::SimpleGame;

// Shared by the drawn disc and the ball's physics circle, so what is seen and what collides have
// the same size. The pickup's disc uses it too.
constexpr float BALL_RADIUS = 0.3f;
constexpr float BLOCK_SIZE = 1.9f; // the face; the collider closes the 2-wide cell
// Colliders fill the whole cell, so neighbouring blocks leave no gap for a ball to catch in, while
// the 1.9 face leaves 0.05 free on each side as a visible seam.
constexpr float CELL_SIZE = 2.0f;

// A white disc with a soft edge, tinted by its renderer.
std::shared_ptr<engine::Sprite> Disc() {
    // Painted on first use and then shared; callers differ in the tint and scale they put on their
    // own objects.
    static std::shared_ptr<engine::Sprite> sprite;
    if (!sprite) {
        constexpr int SIZE = 64;
        auto texture = engine::Texture2D::Create(SIZE, SIZE, {255, 255, 255, 0});
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                // Measured from the pixel's centre: x = 0 gives -31.5 and x = 63 gives 31.5, so
                // the disc is symmetric.
                const float dx = static_cast<float>(x) + 0.5f - SIZE / 2.0f;
                const float dy = static_cast<float>(y) + 0.5f - SIZE / 2.0f;
                // Distance inside the rim in pixels. Clamped to 0-1 it becomes the alpha, which
                // fades over the last pixel; a corner lies about 44.5 from the centre, so its edge
                // is near -12.5 and its alpha 0.
                const float edge = SIZE / 2.0f - std::sqrt(dx * dx + dy * dy);
                const float alpha = std::clamp(edge, 0.0f, 1.0f);
                texture->SetPixel32(x, y, {255, 255, 255, static_cast<std::uint8_t>(alpha * 255.0f)});
            }
        texture->Apply();
        // 64 pixels at 64 pixels per unit make the disc one unit across. AddDisc depends on that
        // when it uses the diameter as a scale.
        sprite = engine::Sprite::Create(texture, static_cast<float>(SIZE));
    }
    return sprite;
}

// A one-unit square.
std::shared_ptr<engine::Sprite> Square() {
    // Being one unit wide, the square can take a width and height directly as its local scale, as
    // the block face and the bar do.
    static std::shared_ptr<engine::Sprite> sprite = engine::Sprite::CreateBlank({100.0f, 100.0f});
    return sprite;
}

// Higher orders draw on top. The scene uses 1 for block faces and bars, 2 for block numbers, 3 for
// discs, 4 for pickup numbers, 5 for bursts and 6 for the ball counter.
engine::SpriteRenderer* AddSprite(GameObject* object, std::shared_ptr<engine::Sprite> sprite, const Color& color,
                                  int order) {
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->color = color;
    renderer->sortingOrder = order;
    return renderer;
}

// A disc of `radius` on a child, so the object's own scale stays 1.
void AddDisc(GameObject* object, float radius, const Color& color, int order) {
    GameObject* visual = GameObject::Create("Visual", object->transform());
    // The sprite's diameter is 1, so a radius of 0.3 needs a scale of 0.6.
    visual->transform()->SetLocalScale({radius * 2.0f, radius * 2.0f, 1.0f});
    AddSprite(visual, Disc(), color, order);
}

engine::TextMesh* AddNumber(GameObject* parent, const std::string& name, float height, const Color& color, int order,
                            const Vector3& at = {}) {
    GameObject* object = GameObject::Create(name, parent->transform());
    object->transform()->SetLocalPosition(at);
    auto* text = object->AddComponent<engine::TextMesh>();
    text->anchor = engine::TextAnchor::MiddleCenter;
    text->alignment = engine::TextAlignment::Center;
    text->characterSize = 0.1f;
    // A height of 0.5 gives a font size of 50, which the small characterSize scales back down. The
    // cast truncates, so steps finer than 0.01 in height are lost.
    text->fontSize = static_cast<int>(height * 100.0f);
    text->fontStyle = engine::FontStyle::Bold;
    text->color = color;
    text->sortingOrder = order;
    return text;
}

engine::ParticleSystem* AddBurst(GameObject* object, const Color& color, int count, float size) {
    auto* particles = object->AddComponent<engine::ParticleSystem>();
    particles->main.duration = 0.3f;
    // The effect has to end: BlockFx waits for IsAlive to turn false before it returns to its
    // pool. A looping system would hold its instance for good.
    particles->main.loop = false;
    particles->main.startLifetime = engine::MinMaxCurve(0.2f, 0.4f);
    particles->main.startSpeed = engine::MinMaxCurve(2.0f, 5.0f);
    // Sizes vary between half and full: a size of 0.35 gives particles from 0.175 to 0.35.
    particles->main.startSize = engine::MinMaxCurve(size * 0.5f, size);
    particles->main.startColor = engine::MinMaxGradient();
    particles->main.startColor.min = color;
    particles->main.startColor.max = color;
    // No steady emission; the particles come from the single burst at time 0, and with lifetimes
    // of at most 0.4 seconds the effect is soon over.
    particles->emission.rateOverTime = 0.0f;
    particles->emission.bursts = {{0.0f, count}};
    particles->shape.shapeType = engine::ParticleSystemShapeType::Circle;
    particles->shape.radius = 0.2f;
    particles->sortingOrder = 5;
    return particles;
}

// Makes an idle state without curves and a hit state that shrinks the block's picture to 0.85 and
// lets it grow back to 1 in 0.2 seconds. No transition joins the two here, so the hit state has to
// be started by code that plays it.
std::shared_ptr<engine::AnimatorController> BlockHitController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    engine::AnimatorControllerParameter speed;
    speed.name = "speed";
    speed.type = engine::AnimatorControllerParameterType::Float;
    speed.defaultFloat = 1.0f;
    controller->AddParameter(speed);
    auto idle = std::make_shared<engine::AnimationClip>("BlockIdle");
    idle->SetLength(1.0f);
    controller->AddState("Idle", idle);
    auto pulse = std::make_shared<engine::AnimationClip>("BlockHit");
    pulse->SetLength(0.2f);
    pulse->AddCurve(engine::AnimationCurve({{0.0f, 0.85f}, {0.2f, 1.0f}}), [](GameObject& block, float s) {
        // The child is looked up on the block being animated, so the clip is not tied to one
        // block. The name must match the child made in BuildTemplates. Scaling that child and not
        // the block leaves the box collider at full size during the pulse.
        if (engine::Transform* visual = block.transform()->Find("Visual"))
            visual->SetLocalScale({s, s, 1.0f});
    });
    engine::AnimatorState& hit = controller->AddState("Hit", pulse);
    // Playback is multiplied by this parameter, which defaults to 1; a value of 2 would finish the
    // 0.2-second pulse in 0.1.
    hit.speedParameter = "speed";
    return controller;
}

// Plain pointers that own nothing: the objects belong to the scene, under the inactive root made
// in BuildTemplates.
struct Templates {
    Ball* ball;
    Block* block;
    Bar* bar;
    BallItem* ballItem;
    BallFx* ballFx;
    BlockFx* blockFx;
};

Templates BuildTemplates() {
    GameObject* root = GameObject::Create("Templates");
    // Switched off before the first child is added, so the models stay inactive in the scene while
    // their parts are still being wired. Without this they would show up and collide as ordinary
    // objects.
    root->SetActive(false);
    engine::Transform* parent = root->transform();
    Templates t{};

    GameObject* ball = GameObject::Create("Ball", parent);
    AddDisc(ball, BALL_RADIUS, Color(1.0f, 0.93f, 0.55f, 1.0f), 3);
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(BALL_RADIUS);
    // The circle, the body's simulation and the mover start switched off together, so a ball
    // neither collides nor steers until other code turns them on.
    circle->SetEnabled(false);
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    // Without this a simulated ball would be pulled down the screen.
    body->SetGravityScale(0.0f);
    body->SetSimulated(false);
    t.ball = ball->AddComponent<Ball>();
    t.ball->sphereCollider = circle;
    // Block_Collider looks for this component on the collider it touched and reads ball from it.
    // It must therefore sit on the same object as the circle, with its reference set, or blocks
    // ignore the contact.
    ball->AddComponent<Ball_Collider>()->ball = t.ball;
    auto* mover = ball->AddComponent<Ball_MovementController>();
    mover->ball = t.ball;
    mover->SetEnabled(false);
    t.ball->movementController = mover;

    GameObject* block = GameObject::Create("Block", parent);
    auto* box = block->AddComponent<engine::BoxCollider2D>();
    box->SetSize({CELL_SIZE, CELL_SIZE});
    t.block = block->AddComponent<Block>();
    t.block->boxCollider = box;
    // TryHit returns at once when this reference is null, so a block without it could not be hit.
    block->AddComponent<Block_Collider>()->block = t.block;
    // The hit animation pulses "Visual"; the face is a unit square scaled to the block.
    GameObject* visual = GameObject::Create("Visual", block->transform());
    GameObject* faceObject = GameObject::Create("Face", visual->transform());
    // The scale sits on Face because the pulse overwrites the scale of Visual. It also keeps the
    // number, a sibling of Face, from being enlarged 1.9 times.
    faceObject->transform()->SetLocalScale({BLOCK_SIZE, BLOCK_SIZE, 1.0f});
    t.block->colorImage = AddSprite(faceObject, Square(), Color::white(), 1);
    t.block->valueTextComponent = AddNumber(visual, "Value", 0.8f, Color(0.1f, 0.1f, 0.15f, 1.0f), 2);
    auto* animator = block->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(BlockHitController());
    // Starts disabled, like the ball's parts, so an untouched block spends nothing on animation.
    animator->SetEnabled(false);
    t.block->animator = animator;

    GameObject* bar = GameObject::Create("Bar", parent);
    auto* barBox = bar->AddComponent<engine::BoxCollider2D>();
    t.bar = bar->AddComponent<Bar>();
    t.bar->boxCollider = barBox;
    GameObject* barImage = GameObject::Create("Image", bar->transform());
    AddSprite(barImage, Square(), Color(0.85f, 0.88f, 0.95f, 1.0f), 1);
    t.bar->imageRect = barImage->transform();
    // Collider and picture are sized from the same Width and Height, so they agree from the start;
    // changing one alone would make the bar collide where it is not drawn.
    barBox->SetSize({t.bar->Width(), t.bar->Height()});
    barImage->transform()->SetLocalScale({t.bar->Width(), t.bar->Height(), 1.0f});

    GameObject* item = GameObject::Create("BallItem", parent);
    AddDisc(item, BALL_RADIUS, Color(1.0f, 0.93f, 0.55f, 1.0f), 3);
    auto* trigger = item->AddComponent<engine::CircleCollider2D>();
    // Wider than the drawn 0.3: a ball of radius 0.3 triggers the pickup when the centres are 0.75
    // apart, before the discs would touch at 0.6.
    trigger->SetRadius(0.45f);
    trigger->SetIsTrigger(true);
    t.ballItem = item->AddComponent<BallItem>();
    item->AddComponent<BallItem_Collider>()->ballItem = t.ballItem;
    t.ballItem->valueTextComponent = AddNumber(item, "Value", 0.5f, Color(1, 1, 1, 1), 4, {0.0f, 0.55f, 0.0f});
    // An empty object that carries just a position, 0.8 above the pickup's centre and so higher
    // than the number at 0.55.
    GameObject* top = GameObject::Create("Top", item->transform());
    top->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
    t.ballItem->top = top->transform();

    GameObject* ballFx = GameObject::Create("BallFx", parent);
    t.ballFx = ballFx->AddComponent<BallFx>();
    t.ballFx->particleSystemComponent = AddBurst(ballFx, Color(1.0f, 0.93f, 0.55f, 1.0f), 10, 0.2f);
    GameObject* blockFx = GameObject::Create("BlockFx", parent);
    t.blockFx = blockFx->AddComponent<BlockFx>();
    // BlockFx treats a missing particle system as finished, so without this link the effect would
    // return to its pool in its first LateUpdate.
    t.blockFx->particleSystemComponent = AddBurst(blockFx, Color(1.0f, 1.0f, 1.0f, 1.0f), 24, 0.35f);
    return t;
}

// Creates a factory object and, beside it, a separate root to hold what the factory hands out. The
// root comes back through the reference parameter because its field has a different name in each
// factory, so the caller has to store it.
template <class F, class T> F* Factory(const std::string& name, T* model, int size, engine::Transform*& root) {
    GameObject* object = GameObject::Create(name);
    auto* factory = object->AddComponent<F>();
    factory->model = model;
    factory->size = size;
    root = GameObject::Create(name + "Root")->transform();
    return factory;
}

void BuildFactories(const Templates& t) {
    // Reused by the six calls below. Each call overwrites it, so it must be copied into its
    // factory before the next one.
    engine::Transform* root = nullptr;
    auto* balls = Factory<BallFactory>("BallFactory", t.ball, 30, root);
    balls->ballsRoot = root;
    auto* ballFxs = Factory<BallFxFactory>("BallFxFactory", t.ballFx, 6, root);
    // In spite of its name this field holds the root for ball effects; the block effects get a
    // root of their own further down.
    ballFxs->blockFxsRoot = root;
    ballFxs->ballFxModel = t.ballFx;
    auto* items = Factory<BallItemFactory>("BallItemFactory", t.ballItem, 10, root);
    items->ballItemsRoot = root;
    auto* bars = Factory<BarFactory>("BarFactory", t.bar, 10, root);
    bars->barsRoot = root;
    auto* blocks = Factory<BlockFactory>("BlockFactory", t.block, 40, root);
    blocks->blocksRoot = root;
    auto* blockFxs = Factory<BlockFxFactory>("BlockFxFactory", t.blockFx, 4, root);
    blockFxs->blockFxsRoot = root;
    blockFxs->blockFxModel = t.blockFx;
}

// Puts the game-wide services on objects of their own, outside the canvas and the camera. Scene
// code finds several of them by static instance, so there should be one of each.
void BuildManagers() {
    auto* game = GameObject::Create("Game")->AddComponent<GameFramework::Game>();
    game->restartMode = GameFramework::EGameRestartMode::ManagedRestart;
    game->gameObject()->AddComponent<GameFramework::CallFirstLoadGame_OnStart>();
    GameObject::Create("ScoreManager")->AddComponent<ScoreManager>();
    GameObject::Create("ContinueManager")->AddComponent<ContinueManager>();
    GameObject::Create("AdsManager")->AddComponent<UniAds::AdsManager>();
    GameObject::Create("RateManager")->AddComponent<UniRate::SnakeRateManager>();
    GameObject::Create("InterstitialOnGameOver")->AddComponent<Ads::InterstitialPlacementOnGameOverConfirmed>();
    GameObject::Create("RateOnGameOver")->AddComponent<Rate::RateOpportunityOnGameOverConfirmed>();

    auto* movement = GameObject::Create("BallMovementManager")->AddComponent<BallMovementManager>();
    // The first hits on a block come a little apart, later ones faster.
    movement->delayBetweenHitByHitCountCurve = engine::AnimationCurve({{1.0f, 0.12f}, {6.0f, 0.07f}, {20.0f, 0.04f}});
    GameObject::Create("BallManager")->AddComponent<BallManager>();
    // Left on its defaults, which spread hues 0 to 180 over block values 1 to 50.
    GameObject::Create("BlockColorManager")->AddComponent<BlockColorManager>();
    GameObject::Create("SpawnManager")->AddComponent<SpawnManager>();
}

void BuildSounds() {
    GameObject* object = GameObject::Create("SoundSnake");
    auto* sound = object->AddComponent<SoundSnake>();
    // Makes a child object with an audio source that serves as the model for one effect.
    auto effect = [&](const std::string& name, std::shared_ptr<engine::AudioClip> clip) {
        GameObject* model = GameObject::Create(name, object->transform());
        auto* source = model->AddComponent<engine::AudioSource>();
        // Otherwise both tones would sound as soon as the scene starts.
        source->playOnAwake = false;
        source->SetClip(std::move(clip));
        return model;
    };
    // The entries have no key, just a position: 0 is the block hit and 1 the pickup, so inserting
    // one in front shifts the rest.
    sound->SoundFXMulty = {effect("BlockHit", engine::AudioClip::Tone("snake hit", 620.0f, 0.07f, 0.25f)),
                           effect("Pickup", engine::AudioClip::Chirp("snake pickup", 500.0f, 1000.0f, 0.12f, 0.25f))};
}

// Builds the snake, its ball counter and the camera, with the spawner attached to the camera so
// that it climbs along with the view.
engine::Camera* BuildWorld() {
    GameObject* snakeObject = GameObject::Create("BallSnake");
    auto* snake = snakeObject->AddComponent<BallSnake>();

    GameObject* counter = GameObject::Create("BallCounter");
    auto* ballCounter = counter->AddComponent<BallSnake_BallCounter>();
    ballCounter->ballSnake = snake;
    ballCounter->valueTextComponent = AddNumber(counter, "Count", 0.45f, Color(1, 1, 1, 1), 6, {0.0f, 0.6f, 0.0f});

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    // The height matters beyond the first frame: CameraFollowController measures its offset from
    // it, so with the head at 0 the camera keeps 5 above the head. The z of -10 sets the camera
    // back from the sprites.
    cameraObject->transform()->SetPosition({0.0f, 5.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographic = true;
    // A starting value; CameraAdaptSizeToKeepSameWidth replaces it in LateUpdate. It equals what
    // that computes for its default width of 10.8 on a 9:16 screen.
    camera->orthographicSize = 9.6f;
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.11f, 0.12f, 0.2f, 1.0f);
    cameraObject->AddComponent<CameraAdaptSizeToKeepSameWidth>()->cameraComponent = camera;
    // Needs no reference wired, as it finds the head through BallManager.
    cameraObject->AddComponent<CameraFollowController>();

    // The spawner rides at the view's centre.
    GameObject* spawner = GameObject::Create("Spawner", cameraObject->transform());
    // The local 10 cancels the camera's -10, which puts the spawner at world z = 0, level with the
    // play field.
    spawner->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    spawner->AddComponent<Spawner>();
    return camera;
}

// One touch controller feeds both steering styles: GameStick reads the finger's distance from it
// and GameSwipe its swipes.
void BuildSteering() {
    GameObject* object = GameObject::Create("Steering");
    auto* button = object->AddComponent<UniButton::Button>();
    auto* controller = object->AddComponent<UniButton::TouchButtonController>();
    // GameStick's Awake skips its subscription when the controller or this button is missing, so
    // both links have to be in place by the time it runs.
    controller->controlledButton = button;
    object->AddComponent<GameStick>()->touchButtonController = controller;
    object->AddComponent<GameSwipe>()->touchButtonController = controller;
}

engine::Text* Label(engine::Transform* parent, const std::string& name, const Rect& rect, const std::string& text,
                    int size) {
    engine::Text* label = ui::MakeLabel(parent, name, rect, text, size, ui::Light());
    // Text would otherwise catch taps meant for the control beneath it, such as the full-screen
    // game button under the hints.
    label->SetRaycastTarget(false);
    return label;
}

// Turns nested lists into activation groups with the same indices. For {{}, {panel}} group 0 is
// empty and group 1 holds the panel, so choosing group 0 amounts to hiding it.
UniActivation::Activator* Activator(engine::Transform* parent, const std::string& name,
                                    std::vector<std::vector<GameObject*>> groups) {
    auto* activator = GameObject::Create(name, parent)->AddComponent<UniActivation::Activator>();
    activator->activationGroups.resize(groups.size());
    for (std::size_t i = 0; i < groups.size(); ++i)
        for (GameObject* object : groups[i])
            activator->activationGroups[i].gameObjects.emplace_back(object);
    return activator;
}

// Builds the star panel hidden, then links the parts to the pop-up. The pop-up is made after the
// row and the close button, so their references to it are filled in near the end.
void BuildRatePopUp(engine::Transform* root, engine::Button* openButton) {
    GameObject* panel = ui::MakePanel(root, "RatePanel", Rect(80, 570, 380, 300), ui::Dark());
    engine::Transform* p = panel->transform();
    Label(p, "RateTitle", Rect(0, 16, 380, 44), "Enjoying the game?", 28);
    auto* row = GameObject::Create("Stars", p)->AddComponent<Rate::Stars>();
    for (int i = 0; i < 5; ++i) {
        // Stars are 60 wide and 68 apart: the first starts at 25, the fifth at 25 + 68 * 4 = 297
        // and ends at 357, inside the 380-wide panel.
        GameObject* object =
            ui::MakePanel(p, "Star" + std::to_string(i + 1), Rect(25.0f + 68.0f * i, 84, 60, 60), ui::Background());
        auto* toggle = object->AddComponent<engine::Toggle>();
        engine::Image* on = ui::MakeImage(object->transform(), "On", Rect(6, 6, 48, 48), Color(1.0f, 0.8f, 0.2f, 1));
        // The mark covers most of the star, so it must let taps through to the toggle's own
        // object.
        on->SetRaycastTarget(false);
        toggle->graphic = on;
        auto* select = object->AddComponent<Rate::SelectStarButton>();
        auto* star = object->AddComponent<Rate::Star>();
        star->stars = row;
        // Star and button refer to each other, so a tap can find its star and the star its button.
        star->selectStarButton = select;
        select->star = star;
        // Added from left to right, so index i holds the object named Star i + 1.
        row->stars.emplace_back(star);
    }
    // No click handler is passed; the CloseRatePopUp component added next gets the pop-up
    // reference instead.
    engine::Button* close =
        ui::MakeButton(p, "CloseRatePopUp", Rect(100, 200, 180, 64), "Later", ui::Background(), nullptr);
    auto* closer = close->gameObject()->AddComponent<Rate::CloseRatePopUp>();

    auto* activator = Activator(root, "RateActivator", {{}, {panel}});
    GameObject* manager = GameObject::Create("RatePopUp", root);
    auto* popUp = manager->AddComponent<Rate::RatePopUp>();
    popUp->activator = activator;
    manager->AddComponent<Rate::OpenRatePopUp>()->popUp = popUp;
    row->popUp = popUp;
    closer->popUp = popUp;
    // The listener holds a Ref and tests it at click time, so a click that finds no pop-up does
    // nothing.
    engine::Ref<Rate::RatePopUp> ref = popUp;
    openButton->onClick.AddPersistentListener([ref] {
        if (ref)
            ref->Open();
    });
    // Starts closed, which agrees with the activator's empty group 0.
    panel->SetActive(false);
}

// Lays the canvas out from back to front: game button, scores and Back, the hints, then the
// continue, options and rating panels. Counters and controllers sit on objects of their own or on
// the panel they serve, and are given the label or activator they drive.
void BuildInterface() {
    engine::Ref<hub::MainAll> menu = GameObject::Create("MainAll")->AddComponent<hub::MainAll>();
    GameObject* canvas = ui::MakeCanvas("SnakeCanvas", 0);
    // Siblings created later lie on top and get taps first, so the full-screen game button has to
    // be the first child. Added later, it would swallow taps meant for Back and the menus.
    engine::Transform* root = canvas->transform();

    // Under every other control: a tap anywhere else starts or restarts a run.
    GameObject* gameButton = ui::MakeFullPanel(root, "GameButton", Color(0, 0, 0, 0));
    gameButton->AddComponent<GameFramework::GameScreenButton>()->handleRestart = true;

    engine::Text* score = Label(root, "Score", Rect(140, 16, 260, 70), "", 56);
    GameObject::Create("ScoreCounter", root)->AddComponent<ScoreCounter>()->textComponent = score;
    engine::Text* best = Label(root, "BestScoreLabel", Rect(140, 86, 260, 36), "", 24);
    GameObject::Create("BestScoreCounter", root)->AddComponent<BestScoreCounter>()->textComponent = best;

    ui::MakeButton(root, "Back", Rect(16, 24, 110, 56), "Back", ui::Dark(), [menu] {
        if (menu)
            menu->BackMM();
    });

    // Cover and game-over hints.
    engine::Text* cover = Label(root, "TapToPlay", Rect(90, 520, 360, 60), "Tap to play", 34);
    engine::Text* over = Label(root, "TapToRestart", Rect(90, 836, 360, 50), "Tap to play again", 30);
    // Of the two hints just the cover one starts visible, which matches group 0 of the activator
    // below.
    over->gameObject()->SetActive(false);
    // The groups are the cover hint, nothing, and the restart hint. Their order is the contract
    // with the controller, which picks by position, so the empty middle group must stay.
    GameObject::Create("GameState", root)->AddComponent<ActivatorController_GameState>()->activator =
        Activator(root, "GameStateActivator", {{cover->gameObject()}, {}, {over->gameObject()}});

    // Continue panel.
    GameObject* panel = ui::MakePanel(root, "ContinuePanel", Rect(90, 600, 360, 230), ui::Dark());
    Label(panel->transform(), "ContinueTitle", Rect(0, 14, 360, 44), "Continue?", 32);
    engine::Text* countdown = Label(panel->transform(), "Countdown", Rect(0, 60, 360, 60), "", 48);
    panel->AddComponent<CountdownCounter>()->textComponent = countdown;
    // Made without a click handler, as the ContinueButton component on the same object is there to
    // react.
    engine::Button* video = ui::MakeButton(panel->transform(), "ContinueVideoButton", Rect(20, 130, 320, 80),
                                           "Watch a video", ui::Accent(), nullptr);
    video->gameObject()->AddComponent<ContinueButton>();
    // Placed under the root and not in the panel: inside it, the controller would go inactive
    // along with the panel and could not bring it back.
    GameObject::Create("ContinueActivator", root)->AddComponent<ActivatorController_Continue>()->activator =
        Activator(root, "ContinuePanelActivator", {{}, {panel}});
    panel->SetActive(false);

    // Options menu.
    engine::Button* toggle = ui::MakeButton(root, "ToggleOpen", Rect(16, 96, 110, 56), "Options", ui::Dark(), nullptr);
    GameObject* options = ui::MakePanel(root, "OptionsPanel", Rect(90, 250, 360, 160), ui::Dark());
    Label(options->transform(), "OptionsTitle", Rect(0, 12, 360, 40), "Options", 30);
    engine::Button* rate =
        ui::MakeButton(options->transform(), "Open", Rect(20, 70, 150, 70), "Rate us", ui::Accent(), nullptr);
    engine::Button* close =
        ui::MakeButton(options->transform(), "Close", Rect(190, 70, 150, 70), "Close", ui::Background(), nullptr);
    // The menu's own object stays active while its panel is hidden, so the Options button still
    // has a live target to open.
    GameObject* menuObject = GameObject::Create("OptionsMenu", root);
    auto* optionsMenu = menuObject->AddComponent<OptionsMenu>();
    optionsMenu->activator = Activator(root, "OptionsActivator", {{}, {options}});
    toggle->gameObject()->AddComponent<OpenOptionsMenu>()->optionsMenu = optionsMenu;
    engine::Ref<OptionsMenu> menuRef = optionsMenu;
    // Shared by two buttons, Close and Rate us; the menu is tested when clicked, as with Back
    // above.
    auto closeMenu = [menuRef] {
        if (menuRef)
            menuRef->Close();
    };
    close->onClick.AddPersistentListener(closeMenu);
    // BuildRatePopUp adds a second listener to this same button, so one tap closes the options and
    // opens the rating panel. Without this line the two panels would overlap.
    rate->onClick.AddPersistentListener(closeMenu);
    options->SetActive(false);

    // Comes last because it needs the rate button made above, and so that its panel lies over the
    // others.
    BuildRatePopUp(root, rate);
}

} // namespace

// Lower numbers run earlier within a frame. The order must be set before the scene's components
// start to run, so it comes ahead of the registration; Build is handed over here, not called.
void SnakeScene::Register() {
    using engine::ExecutionOrder;
    ExecutionOrder::Set<GameFramework::Game>(-100);
    ExecutionOrder::Set<BallMovementManager>(-50); // the hit pacing steps before the head's mover
    ExecutionOrder::Set<BallSnake>(10);            // registers before the camera; lays out the tail first
    ExecutionOrder::Set<BallSnake_BallCounter>(20);
    // The size is fitted before the camera moves, and both follow the snake at 10 and its counter
    // at 20.
    ExecutionOrder::Set<CameraAdaptSizeToKeepSameWidth>(25);
    // Last of the listed types, so the camera follows where the head is in this frame and does not
    // trail by one.
    ExecutionOrder::Set<CameraFollowController>(30);
    engine::Engine::Current().RegisterScene(NAME, Build);
}

// The engine calls this to fill the scene. Managers come first and the interface last;
// BuildTemplates has to finish before BuildFactories, which hands its models to the pools.
void SnakeScene::Build() {
    BuildManagers();
    BuildSounds();
    BuildFactories(BuildTemplates());
    BuildWorld();
    BuildSteering();
    BuildInterface();
}

} // namespace Quarnish
