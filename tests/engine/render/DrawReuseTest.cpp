// Renderers hand the draw list last frame's commands while nothing they
// read changed. Each case changes one input and requires the next frame's
// list to be what the same frame gives with the caches turned off.
#include "RenderTestScene.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawKey.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SortingLayer.h"

#include <cmath>
#include <cstring>

using engine::Color;
using engine::Vector3;

namespace {

// Holds the comparison both scene tests share: a list taken through the caches against one built
// straight afterwards with the caches off. The scene does not change between the two builds, so a
// difference points at commands or an order kept too long.
class DrawReuseTest : public RenderTestScene {
protected:
    // A fatal assertion leaves a test early, perhaps with the caches still off, so the switch is
    // put back here for whichever test runs next.
    ~DrawReuseTest() override { engine::SetFrameCachesEnabled(true); }

    // The list of one more frame, through the caches and then drawn afresh.
    void ExpectFrameAsDrawnAfresh(const std::string& what) {
        SCOPED_TRACE(what);
        engine.StepFrames(1);
        const engine::DrawList cached = List();
        // The caches are off for this one build and on again before the first assertion. A failed
        // assertion returns from this helper only, so the steps after it still go through the
        // caches.
        engine::SetFrameCachesEnabled(false);
        engine::RenderSystem::Get().BuildDrawList(fresh);
        engine::SetFrameCachesEnabled(true);
        // Fatal, since the loop below indexes both lists by the size of the fresh one.
        ASSERT_EQ(cached.commands.size(), fresh.commands.size());
        for (std::size_t i = 0; i < fresh.commands.size(); ++i) {
            const engine::DrawCommand &a = cached.commands[i], &b = fresh.commands[i];
            EXPECT_EQ(a.source, b.source) << i;
            EXPECT_TRUE(a.color == b.color) << i;
            EXPECT_EQ(a.texture, b.texture) << i;
            EXPECT_EQ(a.vertexCount, b.vertexCount) << i;
            EXPECT_EQ(a.indexCount, b.indexCount) << i;
        }
        // Fatal too, as memcmp reads the fresh list's byte count from both arrays. Bytes are
        // stricter than float comparison for 0 and -0, which differ, while two NaNs with the same
        // bits match.
        ASSERT_EQ(cached.vertices.size(), fresh.vertices.size());
        EXPECT_EQ(std::memcmp(cached.vertices.data(), fresh.vertices.data(),
                              fresh.vertices.size() * sizeof(engine::DrawVertex)),
                  0);
        EXPECT_EQ(cached.indices, fresh.indices);
    }

    engine::DrawList fresh;
};

// The steps build on one another: each starts from the scene the last one left, so their order is
// part of the test.
TEST_F(DrawReuseTest, EachChangeOfWhatARendererReadsIsDrawn) {
    engine::MeshRenderer* tile = nullptr;
    engine::MeshRenderer* wall = nullptr;
    engine::SpriteRenderer* card = nullptr;
    engine::GameObject* board = nullptr;
    engine::GameObject* pile = nullptr;
    engine::Camera* camera = nullptr;
    Run([&] {
        camera = OrthoCamera();
        engine::GameObject* sun = engine::GameObject::Create("Sun");
        sun->transform()->SetEulerAngles({50, 30, 0});
        sun->AddComponent<engine::Light>();
        board = engine::GameObject::Create("Board");
        pile = engine::GameObject::Create("Pile");
        pile->transform()->SetPosition({2, 0, 0});
        engine::GameObject* quad = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Tile");
        // Tile and wall hang under the board so that moving it later changes where they are drawn
        // without a write to their own transforms.
        quad->transform()->SetParent(board->transform());
        tile = quad->GetComponent<engine::MeshRenderer>();
        tile->material()->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
        engine::GameObject* cube = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Cube, "Wall");
        cube->transform()->SetParent(board->transform());
        cube->transform()->SetLocalPosition({-2, 1, 0});
        cube->transform()->SetLocalEulerAngles({20, 30, 0});
        wall = cube->GetComponent<engine::MeshRenderer>();
        card = Square("Card", Color::white(), {0, -2, -1});
    });
    ExpectFrameAsDrawnAfresh("settled");

    board->transform()->SetLocalPosition({0.5f, 0.25f, 0});
    ExpectFrameAsDrawnAfresh("a moved parent");
    // The material is edited in place. The renderer still holds the same one, so noticing which
    // material is set would not be enough; its colour has to count as well.
    tile->material()->SetColor(Color(0.9f, 0.1f, 0.1f, 1));
    ExpectFrameAsDrawnAfresh("a recoloured tile");
    engine::MaterialPropertyBlock block;
    block.SetColor("_Color", Color(0.1f, 0.8f, 0.1f, 1));
    tile->SetPropertyBlock(block);
    ExpectFrameAsDrawnAfresh("a property block");
    card->transform()->SetParent(pile->transform(), false);
    ExpectFrameAsDrawnAfresh("a re-parented card");
    // Plain assignments with no setter call to announce them, so the values themselves have to be
    // compared.
    card->color = Color(1, 1, 1, 0.5f);
    card->flipX = true;
    ExpectFrameAsDrawnAfresh("a faded, flipped card");
    auto mesh = wall->GetComponent<engine::MeshFilter>()->sharedMesh;
    // Moves one corner from 0.5 to 0.75 on each axis, sign aside. The mesh object and its vertex
    // count stay the same, so neither gives the edit away.
    mesh->vertices[0] = mesh->vertices[0] * 1.5f;
    ExpectFrameAsDrawnAfresh("a mesh edited in place");
    wall->gameObject()->SetActive(false);
    ExpectFrameAsDrawnAfresh("a hidden wall");
    wall->gameObject()->SetActive(true);
    ExpectFrameAsDrawnAfresh("the wall shown again");
    camera->transform()->SetPosition({0.3f, 0, -10});
    camera->orthographicSize = 4.0f;
    ExpectFrameAsDrawnAfresh("a moved camera");
    engine::Light* sun = engine::GameObject::Find("Sun")->GetComponent<engine::Light>();
    // The light is a separate object from the renderers it shades, yet their vertex colours depend
    // on it.
    sun->intensity = 0.3f;
    ExpectFrameAsDrawnAfresh("a dimmed light");
    // Only the commands' source carries the name, so this change alters no vertex and shows up in
    // that comparison alone.
    wall->gameObject()->name = "Wall 2";
    ExpectFrameAsDrawnAfresh("a renamed object");
}

// The expected order is not spelled out; the fresh list supplies it, and comparing the source at
// each index catches two commands that changed places.
TEST_F(DrawReuseTest, TheDrawOrderFollowsEachChangeOfWhatOrdersIt) {
    // Ties (same layer, order and depth) go in registration order.
    engine::SpriteRenderer* a = nullptr;
    engine::SpriteRenderer* b = nullptr;
    engine::SpriteRenderer* c = nullptr;
    engine::SpriteRenderer* d = nullptr;
    Run([&] {
        OrthoCamera();
        a = Square("A", Color::white(), {0, 0, 0});
        b = Square("B", Color(1, 0, 0, 1), {0.2f, 0, 0});
        // The camera looks along +z, so C at z = 1 starts behind A and B, which tie at z = 0. D
        // shares their depth but is held apart by its last argument.
        c = Square("C", Color(0, 1, 0, 1), {0.4f, 0, 1});
        d = Square("D", Color(0, 0, 1, 1), {0.6f, 0, 0}, 1);
    });
    ExpectFrameAsDrawnAfresh("settled");
    ExpectFrameAsDrawnAfresh("settled, the order kept");
    c->transform()->SetPosition({0.4f, 0, -1});
    ExpectFrameAsDrawnAfresh("a sprite moved nearer");
    // With equal depth, C now falls under the registration rule and comes after A and B.
    c->transform()->SetPosition({0.4f, 0, 0});
    ExpectFrameAsDrawnAfresh("a sprite moved to a tie");
    a->sortingOrder = 2;
    ExpectFrameAsDrawnAfresh("a sprite ordered on top");
    a->sortingOrder = 0;
    ExpectFrameAsDrawnAfresh("and back");
    b->SetEnabled(false);
    ExpectFrameAsDrawnAfresh("a sprite switched off");
    b->SetEnabled(true);
    ExpectFrameAsDrawnAfresh("a sprite switched on again, registered last");
    // D now differs from the others in registration alone. B was registered again after it, so the
    // tie runs A, C, D, B.
    d->sortingLayerID = engine::SortingLayer::NameToID("Default");
    d->sortingOrder = 0;
    ExpectFrameAsDrawnAfresh("a sprite into the tie");
    Square("E", Color(1, 1, 0, 1), {0, 0, 0});
    ExpectFrameAsDrawnAfresh("a sprite added");
    // NaN compares false with every number, itself included, so depth cannot place B before or
    // after the others. The kept order still has to match the fresh one.
    b->transform()->SetPosition({0, 0, std::nanf("")});
    ExpectFrameAsDrawnAfresh("a sprite at no depth");
}

// Draws one triangle, counting its draws; its key is `version`.
class CountingRenderer : public engine::Renderer {
public:
    int draws = 0;
    // Part of the key and also added to each vertex's x, so a list drawn from an old state can be
    // told by its positions: version 2 gives 2, 12 and 22.
    int version = 0;
    bool keyed = true;
    void Draw(engine::RenderContext& context) override {
        ++draws;
        context.list.BeginTriangles(context.view, "Counted", Color::white());
        for (int i = 0; i < 3; ++i)
            context.list.AddVertex({static_cast<float>(10 * i + version), 5.0f}, engine::Color32(Color::white()));
        context.list.AddTriangle(0, 1, 2);
        context.list.EndTriangles();
    }
    // Returning false means there is no key to rely on, whatever was added to it, and the renderer
    // is drawn each frame.
    bool AddDrawKey(engine::DrawKey& key) const override {
        key.Add(version);
        return keyed;
    }
};

TEST_F(DrawReuseTest, ARendererIsDrawnAgainOnlyWhenItsKeyOrTheCameraChanges) {
    CountingRenderer* counted = nullptr;
    engine::Camera* camera = nullptr;
    Run([&] {
        camera = OrthoCamera();
        counted = engine::GameObject::Create("Counted")->AddComponent<CountingRenderer>();
    });
    // A camera's first frame (like a frame it moved) keeps nothing; the next
    // one keeps the commands, and they serve from then on.
    engine.StepFrames(3);
    EXPECT_EQ(counted->draws, 2);
    ASSERT_EQ(List().vertices.size(), 3u);
    counted->version = 2;
    // The first of these frames sees the new key and draws, the second reuses that result: one
    // more draw, not two.
    engine.StepFrames(2);
    EXPECT_EQ(counted->draws, 3);
    EXPECT_EQ(List().vertices[0].position.x, 2.0f);
    camera->transform()->SetPosition({0, 1, -10});
    engine.StepFrames(3);
    // Three frames, two draws: the frame of the move keeps nothing, the next draws and keeps, the
    // third reuses.
    EXPECT_EQ(counted->draws, 5);
    // Without a key, or with the caches off, it draws every frame.
    counted->keyed = false;
    engine.StepFrames(2);
    EXPECT_EQ(counted->draws, 7);
    counted->keyed = true; // the same key as the kept commands'
    engine.StepFrames(1);
    EXPECT_EQ(counted->draws, 7);
    engine::SetFrameCachesEnabled(false);
    engine.StepFrames(2);
    EXPECT_EQ(counted->draws, 9);
    engine::SetFrameCachesEnabled(true);

    // Changing every frame, it stops keeping for a while; still again, it
    // is kept again, and every frame shows its latest state.
    for (int frame = 0; frame < 4; ++frame) {
        // The key differs on each pass, so kept commands would show the previous version's x.
        // Checking x inside the loop covers the frames where keeping is given up as well.
        ++counted->version;
        engine.StepFrames(1);
        EXPECT_EQ(List().vertices[0].position.x, static_cast<float>(counted->version));
    }
    // Long enough for keeping to start again. The count is read only afterwards, so the test does
    // not fix how many draws that takes, just that three further frames add none.
    engine.StepFrames(12);
    const int settled = counted->draws;
    engine.StepFrames(3);
    EXPECT_EQ(counted->draws, settled);
    EXPECT_EQ(List().vertices[0].position.x, static_cast<float>(counted->version));
}

} // namespace
