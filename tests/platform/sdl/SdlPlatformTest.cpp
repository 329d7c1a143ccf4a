/*
 * Runs the SDL platform headless inside a real engine and checks both directions of its work. For
 * input, tests push SDL events into SDL's queue, step the engine, then read Input, Application or
 * the calls a Listener recorded; the step has to come between, since that is when the events are
 * handled. For output, PaintAndRead paints a draw list on the platform's window and reads the
 * pixels back. The fixture opens a 120 x 80 window for each test, and the expected coordinates
 * depend on that size.
 */
#include "platform/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/FontMetrics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture2D.h"
#include "platform/sdl/SdlDrawListPainter.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using engine::Engine;
using engine::Input;
using engine::KeyCode;
using engine::SdlPlatform;

struct AppEvents {
    std::vector<std::string> calls;
};
// Global because the engine creates the Listener and the tests keep no pointer to it. SetUp
// empties it, so calls do not carry over from an earlier test.
AppEvents appEvents;

// Records the application callbacks in the order they arrive, giving the two values of each
// callback different words.
class Listener : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override { appEvents.calls.push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { appEvents.calls.push_back(focused ? "focus" : "blur"); }
};

class SdlPlatformTest : public ::testing::Test {
protected:
    // The log is emptied before the window opens, so a call made during set-up would show in a
    // comparison of the full list. If Open fails, the assertion ends SetUp and the test body does
    // not run.
    void SetUp() override {
        appEvents = {};
        engine::SdlWindowSettings settings;
        settings.width = 120;
        settings.height = 80;
        settings.headless = true;
        std::string error;
        ASSERT_TRUE(platform().Open(settings, error)) << error;
        platform().drawEveryFrame = false;
        engine.RegisterScene("s", [] { engine::GameObject::Create("Listener")->AddComponent<Listener>(); });
        engine.LoadSceneNow("s");
        engine.StepFrames(1);
    }
    SdlPlatform& platform() { return engine.System<SdlPlatform>(); }
    // The event is taken by value, so stamping the time leaves the caller's copy alone and it can
    // be reused as a template. SDL_PushEvent returns 1 when the event was queued and 0 when a
    // filter dropped it, hence the comparison with 1.
    void Push(SDL_Event e) {
        e.common.timestamp = SDL_GetTicks();
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        // The id is that of the platform's own window, as it would be in an event SDL raised for
        // it.
        e.window.windowID = platform().Window()->WindowId();
        return e;
    }

    Engine engine;
};

TEST_F(SdlPlatformTest, ScreenFollowsTheWindow) {
    EXPECT_EQ(engine::Screen::width(), 120);
    EXPECT_EQ(engine::Screen::height(), 80);
}

TEST_F(SdlPlatformTest, MouseButtonsArriveFlippedAndAsTouchZero) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.state = SDL_PRESSED;
    down.button.x = 10;
    down.button.y = 20;
    Push(down);
    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    up.button.state = SDL_RELEASED;
    Push(up);
    // Copied from the press, so it is a press as well, at the same place. It reaches Input as
    // button 1, although SDL numbers the right button 3, and adds no second touch.
    SDL_Event right = down;
    right.button.button = SDL_BUTTON_RIGHT;
    Push(right);

    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButtonDown(2));
    EXPECT_FLOAT_EQ(Input::mousePosition().x, 10.0f);
    // SDL counts y from the top and Input from the bottom: row 20 of 80 becomes 80 - 1 - 20 = 59.
    EXPECT_FLOAT_EQ(Input::mousePosition().y, 80.0f - 1.0f - 20.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Began);
    // The release inside the same frame shows on the next one.
    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::GetTouch(0).phase, engine::TouchPhase::Ended);
}

TEST_F(SdlPlatformTest, KeysTextAndFingers) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    key.key.state = SDL_PRESSED;
    Push(key);
    SDL_Event repeat = key;
    repeat.key.keysym.sym = SDLK_SPACE;
    // Marked as a repeat with no earlier press of the key, as when a key was already held before
    // the window got the focus.
    repeat.key.repeat = 1;
    Push(repeat);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    Push(text);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.fingerId = 77;
    // SDL gives finger positions as fractions of the window: 0.5 * 120 = 60 across and 0.25 * 80 =
    // 20 down, which flips to 59. SDL's id 77 comes out as finger 0.
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    Push(finger);

    engine.StepFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)); // a repeat without a press is not a press
    EXPECT_EQ(Input::inputString(), "hé");
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, 60.0f);
    EXPECT_FLOAT_EQ(Input::GetTouch(0).position.y, 80.0f - 1.0f - 20.0f);
}

TEST_F(SdlPlatformTest, WindowEventsBecomeApplicationFocusAndPause) {
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_MINIMIZED)); // no second pause
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    engine.StepFrames(1);
    // The whole list is compared, so an extra call fails as well as a missing or misplaced one.
    // The five events went in before a single step, which shows that one frame handles them in
    // order.
    EXPECT_EQ(appEvents.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(engine::Application::QuitRequested());
    Push(Window(SDL_WINDOWEVENT_CLOSE));
    engine.StepFrames(1);
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(SdlPlatformTest, FontMetricsUseTheLoadedFont) {
    engine::Vector2 one = engine::FontMetrics::Measure("Hello", 20.0f);
    engine::Vector2 two = engine::FontMetrics::Measure("Hello\nWorld!", 20.0f);
    EXPECT_GT(one.x, 30.0f);
    // A width equal to the estimate would suggest that the loaded font was not used.
    EXPECT_NE(one.x, engine::FontMetrics::Estimate("Hello", 20.0f).x);
    EXPECT_GT(two.y, one.y * 1.5f);
    EXPECT_GT(engine::FontMetrics::Measure("iiii", 20.0f).x * 2.0f, 0.0f);
    // Four narrow letters against four wide ones: measuring by character count alone would make
    // them equal.
    EXPECT_LT(engine::FontMetrics::Measure("iiii", 20.0f).x, engine::FontMetrics::Measure("WWWW", 20.0f).x);
}

// Reads the frame painted from `list`.
std::vector<std::uint8_t> PaintAndRead(SdlPlatform& platform, const engine::DrawList& list,
                                       engine::SdlTextCache& text) {
    // Returns the 120 x 80 frame as RGBA, with pixel (x, y) starting at (y * 120 + x) * 4. The
    // checks are EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value.
    engine::SdlDrawListPainter painter(platform.Window()->Renderer(), text);
    painter.Paint(list);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    EXPECT_TRUE(platform.Window()->ReadPixels(rgba, width, height, error)) << error;
    EXPECT_EQ(width, 120);
    EXPECT_EQ(height, 80);
    return rgba;
}

TEST_F(SdlPlatformTest, PainterDrawsClearsTrianglesTextAndClips) {
    engine::SdlTextCache text(platform().Window()->Renderer());
    std::string error;
    ASSERT_TRUE(text.LoadFonts(engine::SdlTextCache::FONT_FOLDER, error)) << error;

    engine::DrawList list;
    list.screenWidth = 120;
    list.screenHeight = 80;
    int view = list.AddView("camera", engine::ViewKind::Camera, engine::Rect(0, 0, 120, 80));
    // The clear has alpha 0 on purpose; the first pixel check expects it to read back as 255.
    list.AddClear(view, engine::Rect(0, 0, 120, 80), engine::Color(0.0f, 1.0f, 0.0f, 0.0f));
    // A red quad at the left, half-transparent white over its lower half.
    const engine::Vector2 quad[4] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    list.BeginTriangles(view, "red", engine::Color::red());
    list.AddQuad(quad, engine::Color32(255, 0, 0, 255));
    list.EndTriangles();
    const engine::Vector2 veil[4] = {{0, 20}, {40, 20}, {40, 40}, {0, 40}};
    list.BeginTriangles(view, "veil", engine::Color::white());
    list.AddQuad(veil, engine::Color32(255, 255, 255, 128));
    list.EndTriangles();
    // A black quad clipped to its right half.
    const engine::Vector2 clipped[4] = {{60, 0}, {100, 0}, {100, 40}, {60, 40}};
    engine::DrawCommand& black = list.BeginTriangles(view, "black", engine::Color::black());
    black.hasClip = true;
    // The clip starts at x 80 and the quad ends at x 100, so black is left from 80 to 99. Pixel 70
    // lies in the part cut away, pixel 90 in the part that stays.
    black.clip = engine::Rect(80, 0, 40, 80);
    list.AddQuad(clipped, engine::Color32(0, 0, 0, 255));
    list.EndTriangles();
    // A texture of a blue texel and a transparent one, stretched over 40 x 20.
    auto texture = engine::Texture2D::Create(2, 1, {0, 0, 255, 255});
    texture->SetPixel32(1, 0, {255, 255, 255, 0});
    // Point filtering keeps the border between the two texels sharp: x 60-79 is blue and 80-99
    // transparent. Blending would tint the two sampled pixels' surroundings.
    texture->filterMode = engine::FilterMode::Point;
    texture->Apply();
    const engine::Vector2 textured[4] = {{60, 50}, {100, 50}, {100, 70}, {60, 70}};
    list.BeginTriangles(view, "textured", engine::Color::white(), texture);
    list.AddQuad(textured, engine::Color32(255, 255, 255, 255));
    list.EndTriangles();
    engine::DrawCommand& label = list.AddText(view, "label", "WWW", 20.0f, engine::Color::black(),
                                              engine::Rect(0, 50, 120, 30), engine::TextAnchor::UpperLeft);
    (void)label;

    std::vector<std::uint8_t> rgba = PaintAndRead(platform(), list, text);
    auto at = [&](int x, int y) {
        const std::uint8_t* p = &rgba[static_cast<std::size_t>((y * 120 + x) * 4)];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    // Column 100 is the first one right of the black quad, so this also checks that the quad does
    // not spill over its edge.
    EXPECT_EQ(at(100, 70 - 60), (std::vector<int>{0, 255, 0, 255})); // the clear, made opaque
    EXPECT_EQ(at(10, 10), (std::vector<int>{255, 0, 0, 255}));
    std::vector<int> veiled = at(10, 30);
    EXPECT_EQ(veiled[0], 255);
    // White at alpha 128 over pure red lifts green from 0 to about 255 * 128 / 255 = 128, while
    // red stays at 255. The margin of 2 allows for rounding in the blend.
    EXPECT_NEAR(veiled[1], 128, 2);
    EXPECT_EQ(at(70, 10), (std::vector<int>{0, 255, 0, 255})); // clipped away
    EXPECT_EQ(at(90, 10), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(at(65, 60), (std::vector<int>{0, 0, 255, 255}));
    EXPECT_EQ(at(95, 60), (std::vector<int>{0, 255, 0, 255})); // through the transparent texel
    // Counts black ink by its low green value against the green clear. The scan stops at x 57
    // because the blue texel from x 60 on also has no green and would be counted as text.
    int dark = 0;
    for (int y = 50; y < 80; ++y)
        for (int x = 0; x < 58; ++x)
            if (at(x, y)[1] < 128)
                ++dark;
    EXPECT_GT(dark, 40) << "the text left no ink";
}

TEST_F(SdlPlatformTest, ScreenshotOfTheLastFrame) {
    std::string path = ::testing::TempDir() + "sdl-platform-shot.png";
    std::string error;
    ASSERT_TRUE(platform().SaveScreenshot(path, error)) << error;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    unsigned char header[8] = {};
    EXPECT_EQ(std::fread(header, 1, 8, file), 8u);
    std::fclose(file);
    // The second byte of a PNG signature is the letter P, enough to tell that an image and not an
    // empty file was written.
    EXPECT_EQ(header[1], 'P');
    std::remove(path.c_str());
}

// A mesh's texture reaches the window, also where the material's offset takes
// its coordinates past 1 (the software renderer refuses those unless cut).
TEST_F(SdlPlatformTest, TexturedMeshShowsItsTextureAsItsWrapModeSamplesIt) {
    // Four upright bands, A to D from the left.
    const engine::Color32 bands[4] = {{250, 40, 40, 255}, {40, 250, 40, 255}, {40, 40, 250, 255}, {250, 250, 40, 255}};
    struct Case {
        const char* name;
        engine::TextureWrapMode mode;
        float offset;
        // Worked out from quarter centres at u 0.125, 0.375, 0.625 and 0.875 plus the offset. With
        // 0.5 the third quarter reads u 1.125: repeat gives 0.125 (band 0), clamp gives 1 (band 3)
        // and mirror gives 0.875 (band 3). With -0.25 the first quarter reads -0.125, which
        // repeats to 0.875, band 3.
        int shown[4]; // band seen in each quarter of the quad
    };
    const Case cases[] = {
        {"no offset", engine::TextureWrapMode::Clamp, 0.0f, {0, 1, 2, 3}},
        {"repeat", engine::TextureWrapMode::Repeat, 0.5f, {2, 3, 0, 1}},
        {"clamp", engine::TextureWrapMode::Clamp, 0.5f, {2, 3, 3, 3}},
        {"mirror", engine::TextureWrapMode::Mirror, 0.5f, {2, 3, 3, 2}},
        {"repeat backwards", engine::TextureWrapMode::Repeat, -0.25f, {3, 0, 1, 2}},
    };
    engine::SdlTextCache text(platform().Window()->Renderer());
    int scene = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "textured" + std::to_string(++scene);
        // Each case registers its scene under a new name. The lambda refers to the case table and
        // the bands, which live until the end of the test.
        engine.RegisterScene(name, [&] {
            engine::GameObject* eye = engine::GameObject::Create("Camera");
            eye->transform()->SetPosition({0, 0, -10});
            auto* camera = eye->AddComponent<engine::Camera>();
            camera->orthographic = true;
            // The size is half the visible height: 10 units over 80 pixels.
            camera->orthographicSize = 5.0f; // 8 pixels a unit
            camera->clearFlags = engine::CameraClearFlags::SolidColor;
            camera->backgroundColor = engine::Color::black();
            engine::GameObject* quad = engine::PrimitiveMesh::CreateObject(engine::PrimitiveType::Quad, "Quad");
            quad->transform()->SetLocalScale({12, 8, 1}); // x 12..108 on the 120-pixel window
            auto texture = engine::Texture2D::Create(32, 4);
            for (int x = 0; x < 32; ++x)
                for (int y = 0; y < 4; ++y)
                    texture->SetPixel32(x, y, bands[x / 8]);
            texture->filterMode = engine::FilterMode::Point;
            texture->wrapMode = c.mode;
            texture->Apply();
            auto material = engine::Material::Create("Unlit/Texture");
            material->SetMainTexture(texture);
            // The vertical offset takes v past 1 too. The texture's rows are identical, so this
            // changes no expected colour.
            material->SetMainTextureOffset({c.offset, 0.3f});
            quad->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
        });
        engine.LoadSceneNow(name);
        engine.StepFrames(1);
        std::vector<std::uint8_t> rgba = PaintAndRead(platform(), engine::RenderSystem::Get().LastDrawList(), text);
        for (int quarter = 0; quarter < 4; ++quarter) {
            // Quarters are 24 pixels wide from x 12, so the samples are at 24, 48, 72 and 96, well
            // away from the borders between bands. Row 40 is the middle of the quad, which covers
            // rows 8 to 71.
            const int x = 12 + 24 * quarter + 12;
            const std::uint8_t* p = &rgba[static_cast<std::size_t>((40 * 120 + x) * 4)];
            const engine::Color32 want = bands[c.shown[quarter]];
            EXPECT_EQ((std::vector<int>{p[0], p[1], p[2]}), (std::vector<int>{want.r, want.g, want.b}))
                << "quarter " << quarter;
        }
    }
}

} // namespace
