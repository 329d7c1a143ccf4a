#pragma once
// A small 2D scene for the driving tests: an in-memory store, one fixed step
// per frame at 50 fps, an inactive holder for templates, and builders for
// straight road pieces and the taxi.
#include "games/taxi/driving/DrivingContent.h"
#include "games/taxi/driving/FollowPath.h"
#include "games/taxi/driving/TargetWalker.h"
#include "games/taxi/road/PathPoints.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/SettingsStore.h"

#include <gtest/gtest.h>

#include <string>

namespace driving_test {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

struct DrivingFixture : ::testing::Test {
    engine::Engine engine;
    engine::LogCapture log;
    GameObject* holder = nullptr;

    DrivingFixture() {
        engine::PlayerPrefs::Use(engine::SettingsStore::OpenInMemory());
        engine.RegisterScene("DrivingTest", [] {});
        engine.LoadSceneNow("DrivingTest");
        engine::Random::InitState(7);
        taxi::DrivingContent::RegisterLayers();
        holder = GameObject::Create("Templates");
        holder->SetActive(false);
    }

    void Steps(int n) { engine.StepFrames(n, 50.0f); }

    // A path node at `at` with its two handles as children (in, out).
    static GameObject* Node(Transform* parent, const Vector3& at, const Vector3& in, const Vector3& out) {
        GameObject* node = GameObject::Create("Node", parent);
        node->transform()->SetPosition(at);
        GameObject::Create("In", node->transform())->transform()->SetPosition(in);
        GameObject::Create("Out", node->transform())->transform()->SetPosition(out);
        return node;
    }

    // A straight piece up +y from (0, y0), `nodes` nodes evenly spaced, under `roads`.
    static GameObject* StraightPiece(Transform* roads, float y0, float length, int nodes = 2) {
        GameObject* piece = GameObject::Create("Piece", roads);
        auto* points = piece->AddComponent<taxi::PathPoints>();
        GameObject* pathObject = GameObject::Create("Path", piece->transform());
        auto* path = pathObject->AddComponent<taxi::FollowPath>();
        path->_loop = false;
        const float step = length / static_cast<float>(nodes - 1);
        for (int i = 0; i < nodes; ++i) {
            const float y = y0 + step * static_cast<float>(i);
            path->points.push_back(
                Node(pathObject->transform(), {0, y, 0}, {0, y - step / 3, 0}, {0, y + step / 3, 0})->transform());
        }
        points->m_pathController = path;
        return piece;
    }

    // The taxi from its template at `at`, driving the children of `roads`.
    taxi::TargetWalker* Taxi(Transform* roads, const Vector3& at = {0, 0, 0}) {
        GameObject* taxiTemplate = taxi::DrivingContent::TaxiTemplate(holder->transform());
        GameObject* car = engine::Instantiate(taxiTemplate, at, engine::Quaternion::identity());
        auto* walker = car->GetComponent<taxi::TargetWalker>();
        walker->Roads = roads;
        return walker;
    }
};

} // namespace driving_test
