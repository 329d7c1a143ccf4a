/*
 * Tests what canvases put into the render system's draw list: the order of commands, vertex
 * colours, clip rectangles and the shape of filled or sliced images. Each test builds a small
 * scene, calls Drawn to run a frame, then looks commands up by source, which is the name of the
 * object that made them. Expected positions are screen pixels on a 540 x 960 screen with its
 * centre at (270, 480).
 */
#include "UiFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"

#include <cmath>

namespace engine::test {
namespace {

class CanvasDrawTest : public UiFixture {
protected:
    // A scene change shows only in a list drawn after it. The result is a reference to what the
    // render system holds, so finish reading one list before asking for the next.
    const DrawList& Drawn() {
        Frames();
        return RenderSystem::Get().LastDrawList();
    }
    // Keeps draw order and skips commands of other kinds, so the names can be compared as a plain
    // sequence.
    static std::vector<std::string> Sources(const DrawList& list) {
        std::vector<std::string> names;
        for (const DrawCommand& command : list.commands)
            if (command.kind == DrawKind::Triangles)
                names.push_back(command.source);
        return names;
    }
    // Sums half the absolute cross product of each triangle's edges. Winding therefore does not
    // matter, but triangles that overlap would be counted twice.
    static float Area(const DrawList& list, const DrawCommand& command) {
        float area = 0.0f;
        for (std::uint32_t i = 0; i < command.indexCount; i += 3) {
            // Indices count from the command's own first vertex, so firstVertex has to be added on
            // each lookup.
            const int* idx = &list.indices[command.firstIndex + i];
            Vector2 a = list.vertices[command.firstVertex + idx[0]].position;
            Vector2 b = list.vertices[command.firstVertex + idx[1]].position;
            Vector2 c = list.vertices[command.firstVertex + idx[2]].position;
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }
};

TEST_F(CanvasDrawTest, CanvasesDrawInSortingOrderAndChildrenInSiblingOrder) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    Camera* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    cameraObject->transform()->SetPosition({0, 0, -10});

    GameObject* hud = MakeCanvas("Hud", 0);
    MakeImage("Back", hud, {}, {100, 100});
    Image* toast = MakeImage("Toast", hud, {}, {100, 100});
    MakeImage("Front", hud, {}, {100, 100});
    GameObject* below = MakeCanvas("Below", -1);
    MakeImage("Under", below, {}, {100, 100});
    GameObject* world = MakeCanvas("CameraCanvas", 10);
    world->GetComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceCamera);
    world->GetComponent<Canvas>()->SetWorldCamera(camera);
    world->GetComponent<Canvas>()->SetPlaneDistance(5);
    MakeImage("Seen", world, {}, {100, 100});

    const DrawList& list = Drawn();
    // "Seen" comes first in spite of its sorting order 10, since camera canvases draw before
    // overlay ones. The overlays then follow by sorting order, -1 before 0, and by sibling order
    // inside "Hud".
    EXPECT_EQ(Sources(list), (std::vector<std::string>{"Seen", "Under", "Back", "Toast", "Front"}));
    // The camera canvas fills the view: the same pixels as an overlay would.
    Rect seen = list.Bounds(*list.FromSource("Seen").front());
    // A 100 x 100 image at the centre starts at 270 - 50 = 220 and 480 - 50 = 430.
    EXPECT_NEAR(seen.x, 220, 1e-2f);
    EXPECT_NEAR(seen.y, 430, 1e-2f);
    EXPECT_NEAR(seen.width, 100, 1e-2f);

    toast->transform()->SetAsLastSibling();
    EXPECT_EQ(Sources(Drawn()).back(), "Toast");
}

TEST_F(CanvasDrawTest, GroupAlphaAndTintMultiplyTheVertexColour) {
    GameObject* canvas = MakeCanvas();
    canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    Image* image = MakeImage("Flash", canvas, {}, {100, 100});
    image->SetColor(Color(1, 0, 0, 0.8f));
    image->SetTint(Color(0.5f, 1, 1, 1));
    const DrawList& list = Drawn();
    const DrawCommand* command = list.FromSource("Flash").front();
    Color32 vertex = list.vertices[command->firstVertex].color;
    // Red is 1 x 0.5 x 255 = 127.5, rounded to 128. Alpha is 0.8 from the colour times 0.5 from
    // the group, 0.4 x 255 = 102.
    EXPECT_EQ(vertex.r, 128);
    EXPECT_EQ(vertex.g, 0);
    EXPECT_EQ(vertex.a, 102);

    image->SetEnabled(false);
    EXPECT_TRUE(Drawn().FromSource("Flash").empty());
}

TEST_F(CanvasDrawTest, MasksClipTheirChildren) {
    GameObject* canvas = MakeCanvas();
    Image* window = MakeImage("Window", canvas, {}, {100, 100});
    Mask* mask = window->gameObject()->AddComponent<Mask>();
    Image* row = MakeImage("Row", window->gameObject(), {}, {300, 20});
    const DrawList& list = Drawn();
    const DrawCommand* clipped = list.FromSource("Row").front();
    EXPECT_TRUE(clipped->hasClip);
    // The clip is the window's rectangle, not the row's: the row is 300 wide and would start at x
    // = 120.
    EXPECT_NEAR(clipped->clip.x, 220, 1e-3f);
    EXPECT_NEAR(clipped->clip.y, 430, 1e-3f);
    EXPECT_NEAR(clipped->clip.width, 100, 1e-3f);
    EXPECT_FALSE(list.FromSource("Window").front()->hasClip);

    // Two separate switches: the first hides the mask's own image, the second frees the row from
    // clipping.
    mask->SetShowMaskGraphic(false);
    row->SetMaskable(false);
    const DrawList& again = Drawn();
    EXPECT_TRUE(again.FromSource("Window").empty());
    EXPECT_FALSE(again.FromSource("Row").front()->hasClip);
}

TEST_F(CanvasDrawTest, FilledAndSlicedImages) {
    GameObject* canvas = MakeCanvas();
    Image* bar = MakeImage("Bar", canvas, {0, 200}, {200, 20});
    bar->SetType(Image::Type::Filled);
    bar->SetFillMethod(Image::FillMethod::Horizontal);
    bar->SetFillAmount(0.25f);
    Image* timer = MakeImage("Timer", canvas, {}, {100, 100});
    timer->SetType(Image::Type::Filled);
    timer->SetFillAmount(0.375f);
    auto texture = Texture2D::Create(30, 30);
    Image* panel = MakeImage("Panel", canvas, {0, -200}, {200, 100});
    panel->SetSprite(Sprite::Create(texture, Rect(0, 0, 30, 30), {0.5f, 0.5f}, 100.0f, Vector4(10, 10, 10, 10)));
    panel->SetType(Image::Type::Sliced);

    const DrawList& list = Drawn();
    Rect filled = list.Bounds(*list.FromSource("Bar").front());
    // The bar spans x 170 to 370, and a quarter of its 200 width leaves 50, kept at the left end.
    EXPECT_NEAR(filled.x, 170, 1e-3f);
    EXPECT_NEAR(filled.width, 50, 1e-3f);
    // The expected area is 3750. A sweep round the centre covers exactly that at 0.375, or 135
    // degrees: one quadrant of 2500 and half of the next, 1250.
    EXPECT_NEAR(Area(list, *list.FromSource("Timer").front()), 0.375f * 100 * 100, 1e-1f);
    EXPECT_NEAR(Area(list, *list.FromSource("Panel").front()), 200 * 100, 1e-1f);
    const DrawCommand* sliced = list.FromSource("Panel").front();
    // Borders on all four sides cut the image into 3 x 3 patches of two triangles, 54 indices in
    // all. The area check above shows that they cover the panel without gaps or overlaps.
    EXPECT_EQ(sliced->indexCount, 9u * 6u);
    EXPECT_EQ(sliced->texture.get(), texture.get());
    // The corner slice keeps the border's 10 pixels.
    Vector2 inner = list.vertices[sliced->firstVertex + 2].position;
    // The panel's left edge is 270 - 100 = 170, and the border adds 10. This relies on the third
    // vertex being an inner one of the first patch.
    EXPECT_NEAR(inner.x, 180, 1e-3f);

    // A fill amount below the range is stored as 0.
    timer->SetFillAmount(-1.0f);
    EXPECT_EQ(timer->fillAmount(), 0.0f);
}

} // namespace
} // namespace engine::test
