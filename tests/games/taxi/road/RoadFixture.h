/*
 * Lays a taxi road in a small test scene so that tests can inspect the pieces. A test states what
 * to lay, either by a stored level or by explicit lists; the scene is then built, the generator
 * and the builder are linked to each other, and the road is drawn as children of the builder's
 * object. The component references are empty until the scene has loaded, so the helpers that read
 * the road are for use after one of the laying calls.
 */
#pragma once
// The road builder on its own: the road's templates, a level generator and
// a builder, the finish line, an in-memory store and a captured log. No
// taxi, no passengers, no interface.
#include "games/taxi/driving/CrossingControl.h"
#include "games/taxi/road/DropLineControl.h"
#include "games/taxi/road/GenerateRoad.h"
#include "games/taxi/road/LastDestinationControl.h"
#include "games/taxi/road/LevelGenerator.h"
#include "games/taxi/road/PathPoints.h"
#include "games/taxi/road/PickUpLineControl.h"
#include "games/taxi/road/RoadContent.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct RoadFixture : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    engine::Ref<taxi::GenerateRoad> roads;
    engine::Ref<taxi::LevelGenerator> level;
    engine::Ref<taxi::LastDestinationControl> destination;
    engine::Ref<engine::GameObject> finish;

    RoadFixture() {
        engine::LogSettings::SetForced(true);
        // The in-memory store is in place before a test writes "CurrentLevel", so the stored
        // levels come from the test alone.
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
    }

    // Builds the scene; `withDestination` gives the builder a last
    // destination whose placement types are all `placement`.
    void Build(int seed = 1, bool withDestination = false, int placement = 0) {
        // The arguments are captured by value and the fields are filled through `this`, because
        // the body runs when the scene loads and not at registration.
        engine.RegisterScene("RoadTest", [this, seed, withDestination, placement] {
            engine::GameObject* templates = engine::GameObject::Create("Templates");
            // The holder is switched off before it is handed to the template factories, so what
            // they put under it is inactive in the scene.
            templates->SetActive(false);
            engine::Transform* holder = templates->transform();
            finish = taxi::RoadContent::FinishLine();
            engine::GameObject* roadsObject = engine::GameObject::Create("Roads");
            roads = roadsObject->AddComponent<taxi::GenerateRoad>();
            roads->Roads = taxi::RoadContent::RoadTemplates(holder);
            roads->crossings = taxi::RoadContent::CrossingTemplates(holder);
            roads->Decos = taxi::RoadContent::DecorationTemplates(holder);
            roads->pickUpLines = taxi::RoadContent::PickUpLineTemplates(holder);
            roads->DropLines = taxi::RoadContent::DropLineTemplates(holder);
            // Seeding before anything is laid makes a layout repeatable: the same seed and lists
            // give the same draws.
            roads->random.Reseed(seed);
            level = engine::GameObject::Create("Level Generator")->AddComponent<taxi::LevelGenerator>();
            level->GR = roads;
            roads->LG = level;
            if (withDestination) {
                engine::GameObject* d = taxi::RoadContent::LastDestinationTemplate(holder, nullptr);
                destination = engine::Instantiate(d, nullptr)->GetComponent<taxi::LastDestinationControl>();
                // With the same value in all 14 and all 10 entries, the placement does not depend
                // on which entry is read.
                destination->PlacementType.assign(14, placement);
                destination->NormalPlacementType.assign(10, placement);
                roads->LDC = destination;
            }
        });
        engine.LoadSceneNow("RoadTest");
    }

    // The level is stored before the scene is built, so it is already there for components that
    // start with the scene and for the generator's call at the end.
    void Lay(int storedLevel, int seed = 1, bool withDestination = false, int placement = 0) {
        engine::PlayerPrefs::SetInt("CurrentLevel", storedLevel);
        Build(seed, withDestination, placement);
        level->generateRoadMap();
    }

    // Lays explicit lists (not from the table).
    void LayLists(const std::vector<int>& pieces, const std::vector<int>& codes, int seed = 1) {
        engine::PlayerPrefs::SetInt("CurrentLevel", 1);
        Build(seed);
        // Overwrites the generator's two lists after the build and calls the builder directly;
        // going through `generateRoadMap` would bring the level's own road into play.
        level->RoadType = pieces;
        level->crossingIndex = codes;
        roads->DrawRoad();
    }

    std::vector<engine::GameObject*> Laid() const {
        std::vector<engine::GameObject*> laid;
        for (int i = 0; i < roads->transform()->childCount(); ++i)
            laid.push_back(roads->transform()->GetChild(i)->gameObject());
        return laid;
    }
    // The piece id of a laid piece ("Road N").
    static int IdOf(const engine::GameObject* piece) { return std::stoi(piece->name.substr(5)); }
    // Ids come in child order. "Road 12" loses its first five characters and gives 12; `std::stoi`
    // throws for a child whose name has no number there.
    std::vector<int> LaidIds() const {
        std::vector<int> ids;
        for (auto* piece : Laid())
            ids.push_back(IdOf(piece));
        return ids;
    }
    // Direct children only; an empty reference gives an empty list, so a test can pass a container
    // that was not made.
    static std::vector<engine::GameObject*> Children(const engine::Ref<engine::GameObject>& container) {
        std::vector<engine::GameObject*> found;
        if (container)
            for (int i = 0; i < container->transform()->childCount(); ++i)
                found.push_back(container->transform()->GetChild(i)->gameObject());
        return found;
    }
};
