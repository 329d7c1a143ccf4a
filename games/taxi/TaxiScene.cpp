/*
 * Hooks a build function up under the scene's name; when run, it creates the objects and wires
 * them together by reference. The order follows those references: the location tag comes before
 * the roads and the last destination that use it, and the manager comes last because it takes the
 * components made above it. The generators and templates hang under one inactive holder, while the
 * manager is created outside it.
 */
#include "games/taxi/TaxiScene.h"

#include "games/taxi/driving/DrivingContent.h"
#include "games/taxi/driving/LocationControl.h"
#include "games/taxi/driving/LocationGenerator.h"
#include "games/taxi/driving/ManSpawner.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/LevelGenerator.h"
#include "games/taxi/road/PickUpGameManager.h"
#include "games/taxi/road/RoadContent.h"
#include "games/taxi/road/TaxiWorld.h"
#include "games/taxi/shell/GameCanvasControl.h"
#include "games/taxi/shell/GarageCars.h"
#include "games/taxi/shell/TaxiShellBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/ExecutionOrder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace taxi {

using engine::GameObject;

void TaxiScene::Register() {
    // The manager lays the road in its start step, before the taxi enters
    // the first piece and the location generator deals its names.
    engine::ExecutionOrder::Set<PickUpGameManager>(-100);
    // Build is handed over as a function and is not called here, so registering creates no
    // objects.
    engine::Engine::Current().RegisterScene(NAME, Build);
}

void TaxiScene::Build() {
    DrivingContent::RegisterLayers();
    // The templates: live objects under a holder that stays inactive.
    GameObject* templates = GameObject::Create("Templates");
    // Switched off while still empty, so whatever is created under it below is inactive in the
    // hierarchy from its first moment.
    templates->SetActive(false);
    engine::Transform* holder = templates->transform();

    // Both lines are made without the holder, unlike the road pieces below.
    RoadContent::StartLine();
    RoadContent::FinishLine();

    TaxiShell shell = TaxiShellBuilder::Build();
    // The city tables are filled in only when the shell delivered a HUD; the manager gets the same
    // reference below either way.
    if (GameCanvasControl* hud = shell.hud.get()) {
        hud->cityName = RoadContent::CityNames();
        hud->cityNameColor = RoadContent::CityColors();
        hud->cityNameBGColor = RoadContent::CityBannerColors();
        hud->lastLocation = RoadContent::MonumentNames();
        hud->pickUpStrings = RoadContent::CallTexts();
    }

    GameObject* taxi = DrivingContent::TaxiTemplate(holder);
    GarageCars::AddCarChanger(taxi);
    GameObject* locationTag = DrivingContent::LocationTagTemplate(holder);

    GameObject* levelObject = GameObject::Create("Level Generator", holder);
    auto* level = levelObject->AddComponent<LevelGenerator>();

    GameObject* roadsObject = GameObject::Create("Roads", holder);
    auto* roads = roadsObject->AddComponent<GenerateRoad>();
    roads->Roads = RoadContent::RoadTemplates(holder);
    roads->crossings = RoadContent::CrossingTemplates(holder);
    roads->Decos = RoadContent::DecorationTemplates(holder);
    roads->pickUpLines = RoadContent::PickUpLineTemplates(holder);
    roads->DropLines = RoadContent::DropLineTemplates(holder);
    // The true argument widens the search to inactive children, which matters because the tag sits
    // under the inactive holder.
    roads->LocationPoint = locationTag->GetComponentInChildren<LocationControl>(true);
    // One draw seeds both generators of the road. The XOR with a non-zero constant makes the
    // second seed differ from the first in every case, so tags and road pieces draw from separate
    // streams, and extra draws for one do not shift the other.
    const int roadSeed = engine::Random::Range(0, 1 << 30);
    roads->random.Reseed(roadSeed);
    roads->tagRandom.Reseed(roadSeed ^ 0x5a5a5a);

    GameObject* spawnerObject = GameObject::Create("Man Spawner", holder);
    auto* spawner = spawnerObject->AddComponent<ManSpawner>();
    spawner->Men = DrivingContent::PassengerTemplates(holder);

    GameObject* destinationObject = RoadContent::LastDestinationTemplate(holder, locationTag);
    auto* destination = destinationObject->GetComponent<LastDestinationControl>();
    destination->random.Reseed(engine::Random::Range(0, 1 << 30));

    GameObject* generatorObject = GameObject::Create("Location Generator", holder);
    auto* generator = generatorObject->AddComponent<LocationGenerator>();
    DrivingContent::FillLocationNames(*generator);

    // Created without a parent, so the inactive holder does not keep its start step from running.
    GameObject* managerObject = GameObject::Create("Game Manager");
    auto* manager = managerObject->AddComponent<PickUpGameManager>();
    manager->Car = taxi->GetComponent<TargetWalker>();
    manager->LG = level;
    manager->RG = roads;
    manager->MS = spawner;
    manager->LDC = destination;
    manager->LoGe = generator;
    manager->GCC = shell.hud;
    manager->MC = shell.camera;
    manager->AM = shell.audio;
    manager->GaC = shell.garage;
}

} // namespace taxi
