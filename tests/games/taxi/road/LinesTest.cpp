// The start line, the drop-off line's dressing and the path node marker.
#include "RoadFixture.h"

#include "games/taxi/driving/FollowPath.h"
#include "games/taxi/road/NodeBehaviour.h"
#include "games/taxi/road/StartLineControl.h"

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

// The side is picked anew for each copy. It is read right after Instantiate without stepping a
// frame, so it must be settled by then.
TEST_F(RoadFixture, TheDropOffPlatformStandsOnOneSideOrTheOther) {
    Build();
    // Each height is 0.65 up or down, so a set of raw floats ends with exactly two entries once
    // both sides have come up.
    std::set<float> sides;
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* line = engine::Instantiate(roads->DropLines[0].get(), nullptr);
        auto* control = line->GetComponent<taxi::DropLineControl>();
        const float y = control->Platfrom->transform()->localPosition().y;
        EXPECT_NEAR(std::fabs(y), 0.65f, 1e-5f);
        sides.insert(y);
        EXPECT_NE(control->Shade->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
    }
    EXPECT_EQ(sides.size(), 2u);
}

// Calls the trigger handler directly, so no physics contact is needed. The car with the wrong tag
// has to come first: once the line has faded, an alpha of 1 could no longer show that the tag was
// refused.
TEST_F(RoadFixture, TheStartLineFadesOnlyForTheCar) {
    Build();
    engine::GameObject* line = taxi::RoadContent::StartLine();
    auto* control = line->GetComponent<taxi::StartLineControl>();
    engine::GameObject* other = engine::GameObject::Create("Other");
    other->tag = "EnemyCar";
    auto* otherCollider = other->AddComponent<engine::BoxCollider2D>();
    control->OnTriggerEnter2D(*otherCollider);
    engine.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(line->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f);

    engine::GameObject* car = engine::GameObject::Create("Car");
    car->tag = "Car";
    control->OnTriggerEnter2D(*car->AddComponent<engine::BoxCollider2D>());
    // The fade must be complete within these 0.6 seconds. The same time was allowed after the
    // other car, so the two outcomes compare fairly.
    engine.StepSeconds(0.6f);
    EXPECT_NEAR(line->GetComponent<engine::SpriteRenderer>()->color.a, 0.0f, 1e-4f);
    // The label follows the fading sprite and shrinks to a quarter.
    engine::Transform* label = line->transform()->GetChild(0);
    EXPECT_NEAR(label->gameObject()->GetComponent<engine::TextMesh>()->color.a, 0.0f, 1e-4f);
    EXPECT_NEAR(label->localScale().x, 0.25f, 1e-4f);
}

TEST_F(RoadFixture, NodeMarkersRegisterWithTheirPath) {
    Build();
    engine::GameObject* pathObject = engine::GameObject::Create("Path");
    auto* path = pathObject->AddComponent<taxi::FollowPath>();
    // Node 2 appears twice and node 1 not at all, to cover duplicates and a gap. The wait time is
    // derived from the node, so a marker found later can be recognised: node 2 waits 2.5.
    for (int node : {2, 0, 2}) {
        auto* marker = engine::GameObject::Create("Marker")->AddComponent<taxi::NodeBehaviour>();
        marker->path = path;
        marker->node = node;
        marker->waitTime = static_cast<float>(node) + 0.5f;
    }
    // Path and node are filled in after AddComponent, so registration has to wait for the first
    // frame. Before this step the path cannot know the markers.
    engine.StepFrames(1);
    // A second marker on the same node is kept as an entry of its own. A lookup for a node without
    // a marker gives null, which callers must expect.
    ASSERT_EQ(path->nodesBehaviour.size(), 3u);
    ASSERT_NE(path->GetNodeBehaviour(2), nullptr);
    EXPECT_FLOAT_EQ(path->GetNodeBehaviour(2)->waitTime, 2.5f);
    EXPECT_EQ(path->GetNodeBehaviour(1), nullptr);
}

TEST_F(RoadFixture, PointerPositionsByFlags) {
    Build();
    auto* points = roads->Roads[0]->GetComponent<taxi::PathPoints>();
    // Four distinct values, so each result points to one field: the sign tells the side, and the
    // size 2 the crossing variant.
    points->PointerPositionLeft = {-1, 0, 0};
    points->PointerPositionLeftCrossing = {-2, 0, 0};
    points->PointerPositionRight = {1, 0, 0};
    points->PointerPositionRightCrossing = {2, 0, 0};
    EXPECT_FLOAT_EQ(points->ReturnPointerPositioin(true, false).x, -1.0f);
    EXPECT_FLOAT_EQ(points->ReturnPointerPositioin(true, true).x, -2.0f);
    EXPECT_FLOAT_EQ(points->ReturnPointerPositioin(false, false).x, 1.0f);
    EXPECT_FLOAT_EQ(points->ReturnPointerPositioin(false, true).x, 2.0f);
}
