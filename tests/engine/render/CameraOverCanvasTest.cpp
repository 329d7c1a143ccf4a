// A camera that draws over the canvases: what it sees shows in front of a
// full-screen overlay, while ordinary cameras stay behind the overlay. The
// overlay is the render system's overlay pass, as the UI module uses it.
#include "RenderTestScene.h"

#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"

#include <cmath>

using engine::Color;
using engine::DrawKind;
using engine::DrawList;
using engine::Vector2;

namespace {

// The colour a painter gives the pixel whose centre is (x, y) (top-left
// origin): clears and flat triangles in list order, each blended over what is
// there by its alpha. Textures count as white; text is left out.
Color ColourAt(const DrawList& list, float x, float y) {
    const Vector2 p(x + 0.5f, y + 0.5f);
    auto side = [](Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    Color pixel(0, 0, 0, 1);
    for (const engine::DrawCommand& command : list.commands) {
        if (command.hasClip && !command.clip.Contains(p))
            continue;
        if (command.kind == DrawKind::Clear) {
            if (command.rect.Contains(p))
                pixel = command.color;
            continue;
        }
        if (command.kind != DrawKind::Triangles)
            continue;
        for (std::uint32_t i = 0; i + 2 < command.indexCount; i += 3) {
            const int* index = &list.indices[command.firstIndex + i];
            const engine::DrawVertex& a = list.vertices[command.firstVertex + index[0]];
            const engine::DrawVertex& b = list.vertices[command.firstVertex + index[1]];
            const engine::DrawVertex& c = list.vertices[command.firstVertex + index[2]];
            const float s0 = side(a.position, b.position, p), s1 = side(b.position, c.position, p),
                        s2 = side(c.position, a.position, p);
            if (!((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)))
                continue;
            const Color ink = Color(a.color);
            pixel = Color(ink.r * ink.a + pixel.r * (1 - ink.a), ink.g * ink.a + pixel.g * (1 - ink.a),
                          ink.b * ink.a + pixel.b * (1 - ink.a), 1);
            break;
        }
    }
    return pixel;
}

bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 0.02f && std::fabs(a.g - b.g) < 0.02f && std::fabs(a.b - b.b) < 0.02f;
}

class CameraOverCanvasTest : public RenderTestScene {
protected:
    // A full-screen grey image drawn as the canvases are.
    void AddOverlay() {
        overlay = engine::RenderSystem::Get().OverlayPasses().Subscribe([](DrawList& list) {
            const float w = static_cast<float>(list.screenWidth), h = static_cast<float>(list.screenHeight);
            const int view = list.AddView("Canvas", engine::ViewKind::Canvas, engine::Rect(0, 0, w, h));
            list.BeginTriangles(view, "Overlay", GREY);
            const Vector2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
            list.AddQuad(corners, engine::Color32(GREY));
            list.EndTriangles();
        });
    }

    static constexpr Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
    engine::Subscription overlay;
};

TEST_F(CameraOverCanvasTest, ItsLayersShowInFrontOfTheOverlayAndOrdinaryCamerasStayBehind) {
    const int ui = engine::LayerMask::NameToLayer("UI");
    ASSERT_GE(ui, 0);
    AddOverlay();
    engine::Camera* over = nullptr;
    Run([&] {
        engine::Camera* world = OrthoCamera();
        world->cullingMask = ~(1 << ui);
        // Left of centre on the default layer; right of centre on "UI".
        Square("WorldSquare", Color::red(), {-1.5f, 0, 0});
        Square("UiSquare", Color::green(), {1.5f, 0, 0})->gameObject()->SetLayer(ui);
        over = OrthoCamera("OverCamera");
        over->gameObject()->tag = "Untagged";
        over->drawsOverCanvases = true;
        over->cullingMask = 1 << ui;
        over->clearFlags = engine::CameraClearFlags::Depth;
        over->depth = -5; // its depth orders it among its kind only
    });
    const DrawList& list = List();
    // Views in painter's order: the world camera, the canvas, the camera over it.
    ASSERT_EQ(list.views.size(), 3u);
    EXPECT_EQ(list.views[0].name, "Main Camera");
    EXPECT_EQ(list.views[1].name, "Canvas");
    EXPECT_EQ(list.views[2].name, "OverCamera");
    EXPECT_LT(list.IndexOf("Overlay"), list.IndexOf("UiSquare"));
    EXPECT_LT(list.IndexOf("WorldSquare"), list.IndexOf("Overlay"));
    EXPECT_EQ(list.FromSource("UiSquare").size(), 1u);

    // 96 pixels a unit about the centre (270, 480).
    EXPECT_TRUE(Near(ColourAt(list, 270 + 144, 480), Color::green()));
    EXPECT_TRUE(Near(ColourAt(list, 270 - 144, 480), GREY));
    EXPECT_TRUE(Near(ColourAt(list, 270, 100), GREY));

    // Turned back into an ordinary camera, it draws before the overlay too.
    over->drawsOverCanvases = false;
    engine.StepFrames(1);
    EXPECT_LT(List().IndexOf("UiSquare"), List().IndexOf("Overlay"));
    EXPECT_TRUE(Near(ColourAt(List(), 270 + 144, 480), GREY));
}

TEST_F(CameraOverCanvasTest, ACopyKeepsTheSetting) {
    Run([] {});
    engine::Camera* camera = OrthoCamera();
    camera->drawsOverCanvases = true;
    engine::GameObject* copy = engine::Instantiate(camera->gameObject());
    EXPECT_TRUE(copy->GetComponent<engine::Camera>()->drawsOverCanvases);
}

} // namespace
