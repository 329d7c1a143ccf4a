/*
 * Runs lines and trails through whole frames and checks the geometry they leave in the draw list,
 * along with the points they store. Scenes come from RenderTestScene, whose camera maps one unit
 * to 96 pixels. A line keeps the points it is given, while a trail gathers them from its object's
 * movement and drops them with age, so its test depends on the number of frames stepped.
 */
#include "RenderTestScene.h"

#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"

using engine::Color;
using engine::Vector3;

namespace {

using TrailAndLineTest = RenderTestScene;

TEST_F(TrailAndLineTest, LineIsAStripOfItsWidthAndColours) {
    engine::LineRenderer* line = nullptr;
    Run([&] {
        OrthoCamera();
        line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
        line->SetPositions({{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});
        line->startWidth = 0.5f;
        line->endWidth = 0.5f;
        line->SetStartColor(Color::red());
        line->SetEndColor(Color::blue());
    });
    const auto commands = List().FromSource("Line");
    ASSERT_EQ(commands.size(), 1u);
    // Three points make two segments, each a quad of two triangles with 6 indices.
    EXPECT_EQ(commands[0]->indexCount, 2u * 6u);
    const engine::Rect bounds = List().Bounds(*commands[0]);
    // The line is 2 units long and 0.5 wide: 2 * 96 = 192 and 0.5 * 96 = 48 pixels.
    EXPECT_NEAR(bounds.width, 192, 0.01f);
    EXPECT_NEAR(bounds.height, 48, 0.01f);
    const auto& first = List().vertices[commands[0]->firstVertex];
    // Vertices run from the start of the line to its end, so the last one carries the end colour.
    const auto& last = List().vertices[commands[0]->firstVertex + commands[0]->vertexCount - 1];
    EXPECT_TRUE(first.color == engine::Color32(255, 0, 0, 255));
    EXPECT_TRUE(last.color == engine::Color32(0, 0, 255, 255));

    engine::LogCapture log;
    // Setting an index past the end is logged and does not lengthen the line.
    line->SetPosition(7, {});
    EXPECT_TRUE(log.Contains("no position 7"));
    EXPECT_EQ(line->positionCount(), 3);
}

TEST_F(TrailAndLineTest, TrailFollowsItsObjectAndForgetsOldPoints) {
    engine::TrailRenderer* trail = nullptr;
    Run([&] {
        OrthoCamera();
        trail = engine::GameObject::Create("Trail")->AddComponent<engine::TrailRenderer>();
        trail->time = 0.5f;
        trail->startWidth = 0.2f;
        trail->endWidth = 0.2f;
    });
    for (int i = 1; i <= 40; ++i) {
        trail->transform()->SetPosition({0.06f * static_cast<float>(i), 0, 0});
        engine.StepFrames(1);
    }
    // 0.06 units a frame against a minimum of 0.1: a point every other frame,
    // kept for 0.5 s (30 frames).
    EXPECT_GE(trail->positionCount(), 14);
    // 30 frames at one point every two frames is 15, with one to spare either way for points on
    // the edge of expiry.
    EXPECT_LE(trail->positionCount(), 16);
    EXPECT_GT(trail->GetPosition(0).x, 0.5f);
    ASSERT_EQ(List().FromSource("Trail").size(), 1u);

    // Detached and left alone, the points stay where they were drawn, then expire.
    const Vector3 oldest = trail->GetPosition(0);
    // Emission must stop before the jump, or the move to x = -3 would add a point.
    trail->emitting = false;
    trail->transform()->SetPosition({-3, 0, 0});
    engine.StepFrames(1);
    // The frame just stepped may have expired the oldest point. Index 0 is then the next one,
    // which lies further right because the object moved towards +x.
    EXPECT_TRUE(trail->GetPosition(0) == oldest || trail->GetPosition(0).x > oldest.x);
    // 0.6 s is longer than the 0.5 s lifetime, so the remaining points all expire and there is no
    // strip to draw.
    engine.StepSeconds(0.6f);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(List().FromSource("Trail").empty());

    trail->emitting = true;
    engine.StepFrames(3);
    // The object stands still, so after the first point the minimum distance is not reached again.
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    engine::GameObject* copy = engine::Instantiate(trail->gameObject());
    EXPECT_EQ(copy->GetComponent<engine::TrailRenderer>()->positionCount(), 0);
}

} // namespace
