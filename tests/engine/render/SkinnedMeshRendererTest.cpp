/*
 * Checks how blend shape weights move the vertices of a skinned mesh, using a quad with one shape
 * that lifts it by 2 units. The deformed result is read through the MeshFilter, BakedMesh and the
 * bounds, while the quad passed in must stay as it was.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/PrimitiveMesh.h"

#include <gtest/gtest.h>

namespace {

using engine::Vector3;

TEST(SkinnedMeshRendererTest, BlendShapeWeightsDeformTheDrawnMesh) {
    engine::Engine engine;
    engine.RegisterScene("S", [] {});
    engine.LoadSceneNow("S");
    auto* renderer = engine::GameObject::Create("Worm")->AddComponent<engine::SkinnedMeshRenderer>();
    auto quad = engine::PrimitiveMesh::Create(engine::PrimitiveType::Quad);
    renderer->SetSharedMesh(quad);
    const std::size_t n = quad->vertices.size();
    // A shape holds one offset for each vertex, and the offsets apply in full at weight 100.
    ASSERT_TRUE(renderer->AddBlendShape("Stretch", std::vector<Vector3>(n, Vector3(0.0f, 2.0f, 0.0f))));
    engine::LogCapture log;
    // One offset too few is refused, and the shape count stays at 1.
    EXPECT_FALSE(renderer->AddBlendShape("Short", std::vector<Vector3>(n - 1)));
    EXPECT_EQ(renderer->blendShapeCount(), 1);
    EXPECT_EQ(renderer->GetBlendShapeIndex("Stretch"), 0);

    auto* filter = renderer->gameObject()->GetComponent<engine::MeshFilter>();
    ASSERT_TRUE(filter);
    const float restY = quad->vertices[0].y;
    renderer->SetBlendShapeWeight(0, 50.0f);
    // Weight 50 of 100 applies half the offset: 0.5 * 2 = 1.
    EXPECT_FLOAT_EQ(filter->sharedMesh->vertices[0].y, restY + 1.0f);
    EXPECT_FLOAT_EQ(quad->vertices[0].y, restY); // the rest pose stays
    renderer->SetBlendShapeWeight(0, 150.0f);
    EXPECT_FLOAT_EQ(renderer->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(renderer->BakedMesh().vertices[0].y, restY + 2.0f);
    EXPECT_NEAR(renderer->bounds().center.y, quad->bounds.center.y + 2.0f, 1e-4f);
    // Weights are held to 0..100, so -5 acts as 0 and brings back the rest pose.
    renderer->SetBlendShapeWeight(0, -5.0f);
    EXPECT_FLOAT_EQ(filter->sharedMesh->vertices[0].y, restY);
    renderer->SetBlendShapeWeight(3, 10.0f);
    EXPECT_TRUE(log.Contains("Blend shape index 3 is out of range"));
}

} // namespace
