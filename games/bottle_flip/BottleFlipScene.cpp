/*
 * Builds the whole bottle game scene in code: sounds, bottle models, room templates, the physics
 * bottle, cameras, the press surface and the UI, and wires them to each other. Register only files
 * Build under the scene's name; Build makes the scene itself. The patterns for rooms, bottle
 * models, checkpoint and finish are made under an inactive Templates object, so that they neither
 * draw nor run there. Build's order matters, because later steps take the bottle, the catalogue,
 * the rooms and the shared progress object from earlier ones.
 */
#include "games/bottle_flip/BottleFlipScene.h"

#include "games/bottle_flip/core/BootleGameManager.h"
#include "games/bottle_flip/core/BottleControl.h"
#include "games/bottle_flip/core/Cameras.h"
#include "games/bottle_flip/core/CatalogueData.h"
#include "games/bottle_flip/core/DefaultBindingsInstaller.h"
#include "games/bottle_flip/core/DevTools.h"
#include "games/bottle_flip/core/FinishTrigger.h"
#include "games/bottle_flip/core/GameData.h"
#include "games/bottle_flip/core/GamePlayControl.h"
#include "games/bottle_flip/core/GameSettings.h"
#include "games/bottle_flip/core/LevelColorData.h"
#include "games/bottle_flip/core/RoomBuilder.h"
#include "games/bottle_flip/core/RoomDef.h"
#include "games/bottle_flip/core/RoomsData.h"
#include "games/bottle_flip/core/WorldControl.h"
#include "games/bottle_flip/props/CarryProps.h"
#include "games/bottle_flip/props/EffectProps.h"
#include "games/bottle_flip/ui/BottleUiBuilder.h"
#include "games/bottle_flip/ui/ShopScreen.h"

#include "hub/HubUi.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Transform.h"
#include "engine/lib/SceneContext.h"
#include "engine/lib/SoundGroupSystem.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/Physics.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace bottle_flip {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int IGNORE_COLLISION_LAYER = 9;
// The collider's size. BuildBottleModel writes the same measures out as numbers (0.4 wide, -0.5 to
// 0.5 high), so a change here has to be made there too.
constexpr float BOTTLE_WIDTH = 0.4f;
constexpr float BOTTLE_HEIGHT = 1.0f;

// All clips are synthesised here, so these groups need no sound files. Groups are referred to by
// name, as with the three loudspeaker names that Build gives the manager; renaming one here needs
// the same change there.
void DefineSounds() {
    using engine::AudioClip;
    engine::SoundGroupSystem& sounds = engine::SoundGroupSystem::Get();
    sounds.Define({"bottle_jump", {AudioClip::Chirp("bottle_jump", 420.0f, 760.0f, 0.09f, 0.3f)}});
    sounds.Define({"level_done",
                   {AudioClip::Chirp("level_done_a", 520.0f, 1040.0f, 0.35f, 0.35f),
                    AudioClip::Chirp("level_done_b", 660.0f, 1320.0f, 0.35f, 0.35f)}});
    sounds.Define({"level_lose", {AudioClip::Chirp("level_lose", 480.0f, 160.0f, 0.45f, 0.35f)}});
    sounds.Define({"loudspeaker_radio", {AudioClip::Noise("loudspeaker_radio", 1.2f, 0.15f)}});
    sounds.Define({"loudspeaker_jingle", {AudioClip::Chirp("loudspeaker_jingle", 880.0f, 660.0f, 0.8f, 0.25f)}});
    sounds.Define({"loudspeaker_voice", {AudioClip::Tone("loudspeaker_voice", 240.0f, 0.9f, 0.25f)}});
    // The moving shelves.
    sounds.Define({"vacuum_edited", {AudioClip::Noise("vacuum_edited", 2.0f, 0.12f)}});
    sounds.Define({"wood_shelf_02", {AudioClip::Chirp("wood_shelf_02", 180.0f, 90.0f, 0.5f, 0.3f)}});
    // The props that carry and blow.
    sounds.Define({"skateboard_rolling", {AudioClip::Noise("skateboard_rolling", 1.5f, 0.1f)}});
    sounds.Define({"ventilator", {AudioClip::Noise("ventilator", 2.0f, 0.08f)}, 1.0f, true});
    sounds.Define({"light_on", {AudioClip::Chirp("light_on", 1200.0f, 1500.0f, 0.08f, 0.3f)}});
    // The rooms' touch and pass sounds.
    sounds.Define({"cushion_squeak", {AudioClip::Chirp("cushion_squeak", 700.0f, 350.0f, 0.15f, 0.3f)}});
    sounds.Define(
        {"chime_ring",
         {AudioClip::Tone("chime_ring_a", 1320.0f, 0.6f, 0.2f), AudioClip::Tone("chime_ring_b", 1568.0f, 0.6f, 0.2f)}});
}

// Two states with one way between them: setting the Use trigger leads from Idle to Use, and no
// transition leads back.
std::shared_ptr<engine::AnimatorController> CheckpointController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddParameter("Use", engine::AnimatorControllerParameterType::Trigger);
    auto idle = std::make_shared<engine::AnimationClip>("CheckpointIdle");
    idle->SetLength(1.0f);
    engine::AnimatorState& idleState = controller->AddState("Idle", idle);
    auto used = std::make_shared<engine::AnimationClip>("CheckpointUse");
    used->SetLength(0.4f);
    // The curve swells the flag to 1.6 times its size at 0.2 seconds and returns it to 1.0 at 0.4,
    // which is also the clip's length, so the flag ends as it began.
    used->AddCurve(engine::AnimationCurve({{0.0f, 1.0f}, {0.2f, 1.6f}, {0.4f, 1.0f}}), [](GameObject& marker, float s) {
        // 0.5 by 0.35 by 0.05 repeats the Flag's size from BuildCheckpointTemplate; at 1.6 the
        // flag is 0.8 by 0.56. The child is found by name, and a marker without it is left alone.
        if (engine::Transform* flag = marker.transform()->Find("Flag"))
            flag->SetLocalScale({0.5f * s, 0.35f * s, 0.05f});
    });
    engine::AnimatorState& usedState = controller->AddState("Use", used);
    idleState.AddTransition(usedState).AddCondition(engine::AnimatorConditionMode::If, 0.0f, "Use");
    return controller;
}

GameObject* Cube(engine::Transform* parent, const std::string& name, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* cube = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, name, parent);
    cube->transform()->SetLocalPosition(at);
    cube->transform()->SetLocalScale(size);
    cube->GetComponent<engine::MeshRenderer>()->material()->SetColor(color);
    return cube;
}

// The origin is the foot of the marker: the trigger is 3 high and centred at 1.5, and the pole is
// 1.2 high and centred at 0.6, so both start at height 0.
engine::Transform* BuildCheckpointTemplate(engine::Transform* parent) {
    GameObject* marker = GameObject::Create("Checkpoint", parent);
    auto* trigger = marker->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.6f, 3.0f, 2.0f});
    trigger->SetCenter({0.0f, 1.5f, 0.0f});
    Cube(marker->transform(), "Pole", {0.0f, 0.6f, 0.7f}, {0.05f, 1.2f, 0.05f}, Color(0.9f, 0.9f, 0.9f, 1.0f));
    Cube(marker->transform(), "Flag", {0.0f, 1.05f, 0.7f}, {0.5f, 0.35f, 0.05f}, Color(1.0f, 0.75f, 0.2f, 1.0f));
    auto* animator = marker->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(CheckpointController());
    marker->AddComponent<Checkpoint>()->thisAnimator = animator;
    return marker->transform();
}

// Laid out like the checkpoint from its foot at height 0, with a trigger 4 high. The posts stand
// 0.9 to either side in z, across the plane the bottle moves in, and the banner joins their tops
// at height 3.
engine::Transform* BuildFinishTemplate(engine::Transform* parent) {
    GameObject* finish = GameObject::Create("Finish", parent);
    auto* trigger = finish->AddComponent<engine::BoxCollider>();
    trigger->SetIsTrigger(true);
    trigger->SetSize({0.8f, 4.0f, 2.0f});
    trigger->SetCenter({0.0f, 2.0f, 0.0f});
    const Color gold(1.0f, 0.82f, 0.25f, 1.0f);
    Cube(finish->transform(), "PostLeft", {0.0f, 1.5f, -0.9f}, {0.12f, 3.0f, 0.12f}, gold);
    Cube(finish->transform(), "PostRight", {0.0f, 1.5f, 0.9f}, {0.12f, 3.0f, 0.12f}, gold);
    Cube(finish->transform(), "Banner", {0.0f, 3.0f, 0.0f}, {0.12f, 0.4f, 1.9f}, Color(0.95f, 0.3f, 0.35f, 1.0f));
    GameObject* confetti = GameObject::Create("Confetti", finish->transform());
    confetti->transform()->SetLocalPosition({0.0f, 3.0f, 0.0f});
    auto* particles = confetti->AddComponent<engine::ParticleSystem>();
    // Nothing comes out by itself: play on awake is off and the rate over time is 0, so the burst
    // is up to the FinishTrigger, which gets this system as confettis.
    particles->main.playOnAwake = false;
    particles->main.loop = false;
    particles->main.duration = 0.5f;
    particles->main.startLifetime = engine::MinMaxCurve(1.0f, 1.8f);
    particles->main.startSpeed = engine::MinMaxCurve(3.0f, 7.0f);
    particles->main.startSize = engine::MinMaxCurve(0.1f, 0.2f);
    particles->main.startColor = engine::MinMaxGradient(Color(1.0f, 0.35f, 0.5f, 1.0f), Color(0.3f, 0.8f, 1.0f, 1.0f));
    particles->main.gravityModifier = 0.6f;
    particles->main.simulationSpace = engine::ParticleSystemSimulationSpace::World;
    particles->emission.rateOverTime = 0.0f;
    particles->shape.shapeType = engine::ParticleSystemShapeType::Sphere;
    particles->shape.radius = 0.3f;
    auto* component = finish->AddComponent<FinishTrigger>();
    component->confettis = particles;
    return finish->transform();
}

// A bottle model: body, label, shoulder, neck and cap in one mesh whose
// vertices carry the colours, centred on the bottle's collider. Its one
// material stays white, so a tint of the material (the shop's black for a
// locked bottle) darkens the whole bottle and white shows it as it is.
GameObject* BuildBottleModel(engine::Transform* parent, const BottleEntry& entry) {
    GameObject* model = GameObject::Create("BottleModel" + std::to_string(static_cast<int>(entry.type)), parent);
    auto mesh = engine::Mesh::Create("Bottle");
    std::vector<int> triangles;
    // A primitive placed in the bottle; faces whose corners all lie at or
    // below `below` or at or above `above` (in the primitive's own height)
    // are inside the bottle and left out.
    auto part = [&](engine::PrimitiveType type, const Vector3& at, const Vector3& scale, const Color& color,
                    float below, float above) {
        const std::shared_ptr<engine::Mesh> piece = engine::PrimitiveMesh::Create(type);
        const engine::Matrix4x4 place = engine::Matrix4x4::TRS(at, engine::Quaternion::identity(), scale);
        // The piece's indexes start at 0, so they are raised by the number of vertices already in
        // the mesh: a piece that follows 40 vertices turns its index 3 into 43.
        const int first = mesh->vertexCount();
        for (const Vector3& v : piece->vertices) {
            mesh->vertices.push_back(place.MultiplyPoint3x4(v));
            mesh->colors.push_back(color);
        }
        const std::vector<int> faces = piece->triangles();
        for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
            float low = piece->vertices[faces[i]].y, high = low;
            for (std::size_t k = 1; k < 3; ++k) {
                low = std::min(low, piece->vertices[faces[i + k]].y);
                high = std::max(high, piece->vertices[faces[i + k]].y);
            }
            // For a cylinder from -1 to 1 the bottom disc has high -1 and the top disc low 1, so
            // limits of -0.999 and 0.999 drop both, while a side face that reaches from one end to
            // the other stays.
            if (high <= below || low >= above)
                continue;
            for (std::size_t k = 0; k < 3; ++k)
                triangles.push_back(first + faces[i + k]);
        }
    };
    // ALL lies beyond the height of the primitives used here, so as a limit it drops nothing; CAP
    // lies just inside a cylinder's ends and drops the flat disc there.
    constexpr float ALL = 2.0f, CAP = 0.999f;
    const Color glass = entry.color;
    // Mixes 60 percent glass with 40 percent white: a channel of 0.5 becomes 0.7, and 1.0 stays
    // 1.0.
    const Color label(glass.r * 0.6f + 0.4f, glass.g * 0.6f + 0.4f, glass.b * 0.6f + 0.4f, 1.0f);
    // The body from -0.5 to 0.2 in three bands, the middle one the label
    // (stacked, since faces of one mesh that overlap show through each
    // other); the shoulder's dome, the neck and the cap above it.
    part(engine::PrimitiveType::Cylinder, {0.0f, -0.385f, 0.0f}, {0.4f, 0.115f, 0.4f}, glass, -ALL, CAP);
    // The label runs from -0.27 to -0.03, exactly between the lower band, which ends at -0.27, and
    // the upper one, which starts at -0.03. Moving one band means moving its neighbours, or a gap
    // or an overlap appears.
    part(engine::PrimitiveType::Cylinder, {0.0f, -0.15f, 0.0f}, {0.4f, 0.12f, 0.4f}, label, -CAP, CAP);
    part(engine::PrimitiveType::Cylinder, {0.0f, 0.085f, 0.0f}, {0.4f, 0.115f, 0.4f}, glass, -CAP, CAP);
    // Only the upper half of the sphere is kept, since the limit 0 drops the faces that lie wholly
    // in the lower half, inside the body.
    part(engine::PrimitiveType::Sphere, {0.0f, 0.2f, 0.0f}, {0.4f, 0.22f, 0.4f}, glass, 0.0f, ALL);
    part(engine::PrimitiveType::Cylinder, {0.0f, 0.35f, 0.0f}, {0.15f, 0.12f, 0.15f}, glass, -CAP, CAP);
    // The cap ends at 0.47 + 0.03 = 0.5, the top of the collider, and keeps its upper disc.
    part(engine::PrimitiveType::Cylinder, {0.0f, 0.47f, 0.0f}, {0.17f, 0.03f, 0.17f}, Color(0.95f, 0.95f, 0.95f, 1.0f),
         -CAP, ALL);
    mesh->SetTriangles(triangles);
    model->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    model->AddComponent<engine::MeshRenderer>()->material()->SetColor(Color::white());
    // Special bottles get a sparkle that does not start by itself; SpecialBottle holds it so that
    // it can be played.
    if (entry.group == EBottleGroupType::Special) {
        GameObject* sparkle = GameObject::Create("SpecialParticles", model->transform());
        auto* particles = sparkle->AddComponent<engine::ParticleSystem>();
        particles->main.playOnAwake = false;
        particles->main.loop = true;
        particles->main.startLifetime = 0.6f;
        particles->main.startSize = 0.08f;
        particles->main.startColor = Color(1.0f, 0.9f, 0.4f, 1.0f);
        model->AddComponent<SpecialBottle>()->particles = particles;
    }
    return model;
}

// The entries refer to models that live under templates, so the settings serve only as long as
// this scene does. Special bottles go to a list of their own, and each list keeps the catalogue's
// order.
std::shared_ptr<BottlesSettings> BuildCatalogue(engine::Transform* templates) {
    auto settings = std::make_shared<BottlesSettings>();
    for (const BottleEntry& entry : CatalogueData::LoadBottles()) {
        BottleData data;
        data.bottleType = entry.type;
        data.groupType = entry.group;
        data.isInstagram = entry.instagram;
        data.bottleTemplate = BuildBottleModel(templates, entry);
        (entry.group == EBottleGroupType::Special ? settings->specialBottleList : settings->bottleList).push_back(data);
    }
    return settings;
}

// Carries the room templates from BuildRooms to Build, which hands them to WorldControl. The two
// single rooms are null until BuildRooms sets them, while the pool exists from the start.
struct Rooms {
    std::vector<engine::Ref<RoomDef>> levels;
    std::shared_ptr<RandomRooms> pool = std::make_shared<RandomRooms>();
    RoomDef* empty = nullptr;
    RoomDef* finish = nullptr;
};

// Adds a RoomBlock that holds the renderers of Wall and Floor. The search includes inactive
// objects, as the room stands under the inactive Templates object. A room without one of the two
// children is allowed, and that renderer is then not set.
RoomDef* BuildRoom(const RoomLayout& layout, engine::Transform* parent) {
    RoomDef* room = RoomBuilder::Build(layout, parent);
    auto* colors = room->gameObject()->AddComponent<RoomBlock>();
    if (engine::Transform* wall = room->transform()->Find("Wall"))
        colors->wallRender = wall->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    if (engine::Transform* floor = room->transform()->Find("Floor"))
        colors->floorRender = floor->gameObject()->GetComponentInChildren<engine::MeshRenderer>(true);
    return room;
}

Rooms BuildRooms(engine::Transform* templates) {
    Rooms rooms;
    std::optional<RoomsCatalogue> catalogue = RoomsCatalogue::Load();
    if (!catalogue) {
        // Playable without the data: one plain room.
        RoomLayout plain{"Plain",
                         12.0f,
                         {0.8f, 1.0f},
                         {},
                         engine::Vector2(10.0f, 1.0f),
                         true,
                         true,
                         {{0.0f, 3.0f, 1.0f}, {4.0f, 7.0f, 1.0f}, {8.0f, 12.0f, 1.0f}}};
        RoomLayout empty{"Empty", 4.0f, {2.0f, 1.0f}, {}, std::nullopt, false, true, {{0.0f, 4.0f, 1.0f}}};
        // From here on catalogue has a value in both cases, which is why it is used below without
        // a test. The plain room also fills the level list and the pool, so neither is empty.
        catalogue = RoomsCatalogue{1.0f, empty, plain, {plain}, {plain}};
    }
    rooms.empty = BuildRoom(catalogue->empty, templates);
    rooms.finish = BuildRoom(catalogue->finish, templates);
    for (const RoomLayout& layout : catalogue->levels)
        rooms.levels.emplace_back(BuildRoom(layout, templates));
    for (const RoomLayout& layout : catalogue->pool)
        rooms.pool->templates.emplace_back(BuildRoom(layout, templates));
    return rooms;
}

// Assembles the one bottle that play moves. It is made outside Templates, so it is live at once.
// Its modelRoot starts empty and apart from the collider, so a model can be changed without
// touching the physics.
BottleControl* BuildBottle(std::shared_ptr<BottlesSettings> catalogue) {
    GameObject* object = GameObject::Create("Bottle");
    object->tag = "Player";
    auto* body = object->AddComponent<engine::Rigidbody>();
    // Built without gravity, the bottle does not fall until gravity is turned on.
    body->SetUseGravity(false);
    body->SetMass(1.0f);
    body->SetAngularDrag(0.05f);
    // Continuous detection keeps a fast bottle from passing through a thin shelf between two
    // physics steps.
    body->SetCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    // The bottle moves only in x and y and turns only about z, so play stays in one plane.
    body->SetConstraints(engine::RigidbodyConstraints::FreezePositionZ | engine::RigidbodyConstraints::FreezeRotationX |
                         engine::RigidbodyConstraints::FreezeRotationY);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->SetSize({BOTTLE_WIDTH, BOTTLE_HEIGHT, BOTTLE_WIDTH});
    // The material is a local copy, so the changes take effect only when it is set back below. No
    // bounce and high friction help the bottle come to rest where it lands.
    engine::PhysicMaterial material = box->sharedMaterial();
    material.bounciness = 0.0f;
    material.friction = 0.9f;
    box->SetSharedMaterial(material);
    GameObject* modelRoot = GameObject::Create("ModelRoot", object->transform());
    GameObject* steam = GameObject::Create("Steam", object->transform());
    steam->transform()->SetLocalPosition({0.0f, 0.55f, 0.0f});
    auto* puff = steam->AddComponent<engine::ParticleSystem>();
    puff->main.startLifetime = engine::MinMaxCurve(0.4f, 0.8f);
    puff->main.startSpeed = engine::MinMaxCurve(0.5f, 1.2f);
    puff->main.startSize = engine::MinMaxCurve(0.08f, 0.16f);
    puff->main.startColor = engine::MinMaxGradient(Color(1, 1, 1, 0.7f), Color(0.9f, 0.9f, 0.95f, 0.5f));
    puff->emission.rateOverTime = 20.0f;
    steam->SetActive(false);
    auto* bottle = object->AddComponent<BottleControl>();
    bottle->body = body;
    bottle->box = box;
    bottle->modelRoot = modelRoot->transform();
    bottle->steam = steam;
    bottle->bottlesSettings = std::move(catalogue);
    return bottle;
}

GameObject* BuildCameraObject(engine::Transform* rig, const std::string& name, const Vector3& at, float pitch) {
    GameObject* object = GameObject::Create(name, rig);
    object->tag = "MainCamera";
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalRotation(engine::Quaternion::Euler(pitch, 0.0f, 0.0f));
    auto* camera = object->AddComponent<engine::Camera>();
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.8f, 0.88f, 0.97f, 1.0f);
    camera->fieldOfView = 60.0f;
    camera->farClipPlane = 200.0f;
    // The shop's models live on the "UI" layer, out of the game's view.
    camera->cullingMask = ~(1 << engine::LayerMask::NameToLayer("UI"));
    object->AddComponent<CameraFovAdjuster>()->thisCamera = camera;
    return object;
}

// Both cameras hang under one rig that follows the bottle, so following works the same for either.
// The alternate one starts inactive, which leaves a single active camera on the rig.
void BuildCameraRig(BottleControl* bottle) {
    GameObject* rig = GameObject::Create("CameraRig");
    rig->transform()->SetPosition({0.0f, 0.0f, 0.0f});
    auto* follow = rig->AddComponent<CameraFollow>();
    follow->trackingObject = bottle->transform();
    follow->offset = Vector3(-1.5f, 0.0f, 0.0f);
    follow->sourceAspect = {1080.0f, 1920.0f};
    follow->offsetByAspect = true;
    GameObject* standard = BuildCameraObject(rig->transform(), "StandardCamera", {0.0f, 3.0f, -11.0f}, 2.0f);
    GameObject* alternate = BuildCameraObject(rig->transform(), "AlternateCamera", {0.0f, 6.5f, -10.0f}, 20.0f);
    alternate->SetActive(false);
    auto* mode = rig->AddComponent<AlternateCameraMode>();
    mode->standardCamera = standard;
    mode->alternateCamera = alternate;

    GameObject* light = GameObject::Create("Directional Light");
    light->transform()->SetRotation(engine::Quaternion::Euler(50.0f, -30.0f, 0.0f));
    light->AddComponent<engine::Light>()->intensity = 1.0f;
}

void BuildBackdrop(GamePlayControl* gamePlay, BootleGameManager* manager) {
    GameObject* canvas = hub::ui::MakeCanvas("BackdropCanvas", 0);
    // All four channels are 0: the panel is there to catch presses over the whole screen, not to
    // be seen.
    GameObject* backdrop = hub::ui::MakeFullPanel(canvas->transform(), "Backdrop", Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto* press = backdrop->AddComponent<BackdropPress>();
    press->gamePlay = gamePlay;
    press->gameManager = manager;
}

} // namespace

int BottleLayers::Ground() {
    return RoomBuilder::GroundLayer();
}

// Finds the layer by name and names it on the first call, so later calls give the same number. If
// another layer already bears the name, its number is used instead of 9.
int BottleLayers::IgnoreCollision() {
    int layer = engine::LayerMask::NameToLayer("IgnoreCollision");
    if (layer < 0) {
        engine::LayerMask::SetLayerName(IGNORE_COLLISION_LAYER, "IgnoreCollision");
        layer = IGNORE_COLLISION_LAYER;
    }
    return layer;
}

// Makes the layer collide with none of the 32 layers, itself included.
void BottleLayers::Awake() {
    Ground();
    const int ignore = IgnoreCollision();
    for (int other = 0; other < 32; ++other)
        engine::Physics::IgnoreLayerCollision(ignore, other, true);
}

// The collision table is shared and not part of this scene, so it is put back here for whatever
// runs next. The layer is looked up directly and not through IgnoreCollision, which would name it
// if it had no name.
void BottleLayers::OnDestroy() {
    const int ignore = engine::LayerMask::NameToLayer("IgnoreCollision");
    if (ignore < 0)
        return;
    for (int other = 0; other < 32; ++other)
        engine::Physics::IgnoreLayerCollision(ignore, other, false);
}

// The game is told first and the manager second. The other way round, a press that starts the game
// could find it in play already and be taken as a kick of its own.
void BackdropPress::OnPointerDown(engine::PointerEventData&) {
    // In play the press kicks; in the menu it starts (and that start kicks once).
    if (gamePlay)
        gamePlay->Backdrop_PointerDown();
    if (gameManager)
        gameManager->BackDropClick();
}

void BottleFlipScene::Register() {
    engine::Engine::Current().RegisterScene(NAME, Build);
}

void BottleFlipScene::Build() {
    GameObject::Create("BottleLayers")->AddComponent<BottleLayers>();
    // Silences the game's log; the --log option keeps it on.
    GameObject::Create("DebugManager")->AddComponent<DebugManager>();
    // Both layers are fixed here as well, so the templates built next do not depend on when the
    // Awake of BottleLayers runs.
    BottleLayers::Ground();
    BottleLayers::IgnoreCollision();
    DefineSounds();

    GameObject* templatesRoot = GameObject::Create("Templates");
    // Switched off before it gets children, so that components made under it do not wake, draw or
    // take part in physics.
    templatesRoot->SetActive(false);
    engine::Transform* templates = templatesRoot->transform();
    std::shared_ptr<BottlesSettings> catalogue = BuildCatalogue(templates);
    BottleControl* bottle = BuildBottle(catalogue);
    Rooms rooms = BuildRooms(templates);
    // The rooms' toasters kick this bottle.
    for (ToasterKick* kick : templatesRoot->GetComponentsInChildren<ToasterKick>(true))
        kick->bottle = bottle;
    engine::Transform* checkpoint = BuildCheckpointTemplate(templates);
    engine::Transform* finish = BuildFinishTemplate(templates);
    engine::GameObject* title = BuildGameTitleTemplate(templates);

    // The installer is made before the objects it binds; its two pointers are filled in further
    // down, ahead of the first use of the container.
    GameObject* contextObject = GameObject::Create("SceneContext");
    auto* installer = contextObject->AddComponent<DefaultBindingsInstaller>();
    auto* context = contextObject->AddComponent<engine::SceneContext>();
    context->installers.emplace_back(installer);

    GameObject::Create("GameSettings")->AddComponent<GameSettings>();

    auto* world = GameObject::Create("World")->AddComponent<WorldControl>();
    world->roomsTemplates = rooms.levels;
    world->randomRooms = rooms.pool;
    world->emptyRoomTemplate = rooms.empty->gameObject();
    world->finishRoomTemplate = rooms.finish;
    world->finishTemplate = finish;
    // A missing title is allowed and passed on as null.
    world->titleTemplate = title ? title->transform() : nullptr;
    world->CheckpointTemplate = checkpoint;
    world->roomsRoot = GameObject::Create("Rooms")->transform();

    auto* gamePlay = GameObject::Create("GamePlayControl")->AddComponent<GamePlayControl>();
    gamePlay->bottle = bottle;
    auto* manager = GameObject::Create("GameManager")->AddComponent<BootleGameManager>();
    manager->gamePlay = gamePlay;
    manager->bottle = bottle;
    manager->world = world;
    manager->levelColors = std::make_shared<LevelColorData>(CatalogueData::LoadLevelColors());
    manager->loudspeakerSounds = {"loudspeaker_radio", "loudspeaker_jingle", "loudspeaker_voice"};
    installer->gameManager = manager;
    installer->gamePlayControl = gamePlay;
    // The container is used only now that the installer has the manager and the game control. The
    // same progress object goes to the game and to the UI, so both work on one state.
    std::shared_ptr<LevelProgressControl> progress = context->Container().ResolveShared<LevelProgressControl>();
    gamePlay->progressControl = progress;

    BuildCameraRig(bottle);
    BuildBackdrop(gamePlay, manager);
    BuildBottleUi(*manager, *gamePlay, progress, catalogue);
}

} // namespace bottle_flip
