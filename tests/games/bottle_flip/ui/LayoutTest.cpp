// Every shown control and text of the bottle game's screens, at each portrait
// size: inside the window, clear of the promotion tiles, the banner and each
// other, and every text at a contrast of at least 4.5:1 against what lies
// under it (the scene behind counted as black and as white); the models drawn
// over the screens cover none of the texts.
#include "BottleUiFixture.h"

#include "games/bottle_flip/BottleFlipScene.h"

#include "hub/MyAds.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include <cmath>
#include <sstream>
#include <vector>

namespace {

using engine::Color;
using engine::GameObject;
using engine::Rect;

// Turns a gamma-encoded sRGB channel from 0 to 1 into linear light, since luminance can only be
// summed in linear values. For example 0.5 becomes (0.555 / 1.055) to the power 2.4, about 0.214.
float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
// The weights add up to 1, so white has a luminance of 1 and black of 0.
float Luminance(const Color& c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
// The order of the arguments does not matter, since the brighter colour always goes on top. The
// added 0.05 keeps the divisor above zero: white against black is 1.05 / 0.05, or 21, the highest
// ratio possible.
float Contrast(const Color& a, const Color& b) {
    float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// The layer below is taken as opaque and so is the result, which lets the calls be chained from
// the back to the front. Black at alpha 0.5 over white gives a grey of 0.5.
Color Over(const Color& top, float alpha, const Color& under) {
    return Color(top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
                 top.b * alpha + under.b * (1 - alpha), 1.0f);
}

// The walk starts at the parent, so an object is not its own ancestor.
bool IsAncestor(const GameObject* a, const GameObject* b) {
    for (engine::Transform* t = b->transform()->parent(); t; t = t->parent())
        if (t->gameObject() == a)
            return true;
    return false;
}

// Overlaps by more than a hair (touching edges do not count).
bool Overlap(const Rect& a, const Rect& b) {
    // Half a pixel of slack, against rounding in the layout. With one rectangle ending at 100,
    // another that starts at 99.5 only touches it, while one that starts at 99 overlaps.
    const float e = 0.5f;
    return a.xMin() + e < b.xMax() && b.xMin() + e < a.xMax() && a.yMin() + e < b.yMax() && b.yMin() + e < a.yMax();
}

std::string Describe(const Rect& r) {
    std::ostringstream out;
    out << "(" << r.x << ", " << r.y << ", " << r.width << " x " << r.height << ")";
    return out.str();
}

// One window size to test. The name becomes part of the test's name, where a dot is not allowed,
// so 9 by 19.5 is written with an underscore.
struct Size {
    const char* name;
    int width, height;
};

// Runs the fixture's screens at one window size per instance. CheckEveryState walks through the
// game and calls Check at each stop, and Check measures what Collect finds at that moment.
struct LayoutTest : BottleUiFixture, testing::WithParamInterface<Size> {
    void CheckEveryState(const std::string& scene);
    // Commands of the camera over the screens in the last check.
    int modelsDrawn = 0;
    // This type hides the fixture's function of the same name, which is why CheckEveryState has to
    // write BottleUiFixture::Shown to reach it.
    struct Shown {
        GameObject* object;
        Rect rect;
    };

    // Gathers the texts and buttons the player can see right now. Without a canvas the list comes
    // back empty, and Check then stops at its own assert.
    std::vector<Shown> Collect() {
        std::vector<Shown> shown;
        GameObject* canvas = GameObject::Find("BottleCanvas");
        EXPECT_NE(canvas, nullptr);
        if (!canvas)
            return shown;
        auto add = [&](GameObject* object) {
            // An object can be active and still invisible through the fading of a group above it,
            // so nearly transparent ones are dropped too.
            if (!object->activeInHierarchy() || engine::CanvasGroup::AlphaFor(*object) < 0.01f)
                return;
            if (auto rect = engine::CanvasSystem::ScreenRectOf(*object))
                shown.push_back({object, *rect});
        };
        // An empty text draws nothing, so its rectangle may lie anywhere.
        for (engine::Text* text : canvas->GetComponentsInChildren<engine::Text>())
            if (!text->text().empty())
                add(text->gameObject());
        for (engine::Button* button : canvas->GetComponentsInChildren<engine::Button>())
            add(button->gameObject());
        return shown;
    }

    void Check(const std::string& state) {
        SCOPED_TRACE(state);
        const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
        std::vector<Rect> keepOut;
        std::vector<std::string> keepOutNames;
        for (int slot : {hub::MyAds::_SHOW_TOP_RIGHT, hub::MyAds::_SHOW_MIDLE_RIGHT, hub::MyAds::_SHOW_Banner}) {
            // Measured shown, whether shown now or not.
            GameObject* slotObject = hub::MyAds::instance->_WERE_APP_APPEAR[slot].get();
            const bool wasShown = slotObject->activeSelf();
            // A switched-off slot is turned on just long enough to be measured. Its old state is
            // put back before the assert, because a failed assert leaves Check at once and would
            // otherwise leave the slot changed.
            slotObject->SetActive(true);
            auto tile = engine::CanvasSystem::ScreenRectOf(*slotObject);
            slotObject->SetActive(wasShown);
            ASSERT_TRUE(tile);
            keepOut.push_back(*tile);
            keepOutNames.push_back("promotion slot " + std::to_string(slot));
        }
        auto strip = engine::CanvasSystem::ScreenRectOf(*GameObject::Find("BannerBack"));
        ASSERT_TRUE(strip);
        keepOut.push_back(*strip);
        keepOutNames.push_back("banner strip");
        // Screen rectangles count y upwards from the bottom edge, so a rectangle starting at 0 is
        // the lowest strip of the window.
        keepOut.push_back(Rect(0, 0, w, 70.0f));
        keepOutNames.push_back("bottom 70 px");

        std::vector<Shown> shown = Collect();
        ASSERT_FALSE(shown.empty());
        for (const Shown& s : shown) {
            const std::string& name = s.object->name;
            EXPECT_TRUE(s.rect.xMin() >= -0.5f && s.rect.yMin() >= -0.5f && s.rect.xMax() <= w + 0.5f &&
                        s.rect.yMax() <= h + 0.5f)
                << name << " leaves the window: " << Describe(s.rect);
            for (std::size_t k = 0; k < keepOut.size(); ++k)
                EXPECT_FALSE(Overlap(s.rect, keepOut[k])) << name << " lies under the " << keepOutNames[k];
        }
        for (std::size_t i = 0; i < shown.size(); ++i)
            for (std::size_t j = i + 1; j < shown.size(); ++j) {
                // A control and its own content may share space, such as a button and its caption.
                // An object that carries both a text and a button is listed twice by Collect,
                // hence the test for the same object.
                GameObject* a = shown[i].object;
                GameObject* b = shown[j].object;
                if (a == b || IsAncestor(a, b) || IsAncestor(b, a) || a->transform()->parent() == b->transform() ||
                    b->transform()->parent() == a->transform())
                    continue;
                // A text filling a panel is that panel's label.
                if (a->transform()->parent() && b->transform()->parent() &&
                    (IsAncestor(a->transform()->parent()->gameObject(), b) ||
                     IsAncestor(b->transform()->parent()->gameObject(), a)))
                    continue;
                EXPECT_FALSE(Overlap(shown[i].rect, shown[j].rect)) << a->name << " overlaps " << b->name;
            }
        // The models and effects drawn over the screens hide no text.
        const engine::DrawList& list = engine::RenderSystem::Get().LastDrawList();
        // Counted afresh at each call, so the value CheckEveryState reads belongs to the last
        // state checked.
        modelsDrawn = 0;
        for (const engine::DrawCommand& command : list.commands) {
            if (command.kind != engine::DrawKind::Triangles || list.views[command.view].name != "UiCamera")
                continue;
            ++modelsDrawn;
            const Rect drawn = list.Bounds(command);
            // Draw commands count y downwards from the top, so the rectangle is flipped before it
            // is compared. In a window 1920 high, one at y 100 with height 200 has its far edge at
            // 300 and becomes y 1620 with height 200.
            const Rect model(drawn.x, h - drawn.yMax(), drawn.width, drawn.height);
            for (const Shown& s : shown) {
                // Only texts must stay uncovered; a model may lie over a button, as it does where
                // the button shows it.
                if (s.object->GetComponent<engine::Text>()) {
                    EXPECT_FALSE(Overlap(model, s.rect)) << command.source << " hides " << s.object->name;
                }
            }
        }
        for (const Shown& s : shown) {
            auto* text = s.object->GetComponent<engine::Text>();
            if (!text)
                continue;
            // What the world shows behind a translucent panel is not known here, so both extremes
            // are tried and the text has to stay readable over each.
            for (const Color& scene : {Color(0, 0, 0, 1), Color(1, 1, 1, 1)}) {
                // What lies under the text: its ancestors' panels, outermost first.
                std::vector<engine::Image*> panels;
                // The walk goes upwards and so collects the innermost panel first. The loop below
                // runs backwards through the list, painting the outermost panel on the scene first
                // and the innermost last, as they are seen.
                for (engine::Transform* t = s.object->transform()->parent(); t; t = t->parent())
                    if (auto* image = t->gameObject()->GetComponent<engine::Image>())
                        panels.push_back(image);
                Color under = scene;
                for (auto it = panels.rbegin(); it != panels.rend(); ++it)
                    under = Over((*it)->color(), (*it)->color().a * engine::CanvasGroup::AlphaFor(*(*it)->gameObject()),
                                 under);
                // The text's own transparency is blended in as well, so a faded text is judged by
                // the colour that reaches the eye.
                Color ink = Over(text->color(), text->color().a * engine::CanvasGroup::AlphaFor(*s.object), under);
                EXPECT_GE(Contrast(ink, under), 4.5f) << s.object->name << " \"" << text->text() << "\" over a "
                                                      << (scene.r > 0.5f ? "white" : "black") << " scene";
            }
        }
    }
};

void LayoutTest::CheckEveryState(const std::string& scene) {
    // The size is set before the scenes load, so the screens are built for it from the start.
    input.SetScreenSize(GetParam().width, GetParam().height);
    Start(scene);
    ASSERT_NE(manager, nullptr);
    // Main menu with the settings panel open.
    Tap("SettingsButton");
    Wait(1.0f);
    Check("main menu");
    // The shop, page by page, then back to the menu.
    Tap("ShopButton");
    Wait(0.5f);
    ASSERT_TRUE(BottleUiFixture::Shown(Screen::ShopScreen));
    Check("shop, gems page");
    // The pages need no extra wait: Tap itself steps two frames before Check measures.
    Tap("ShopPageAds");
    Check("shop, video page");
    Tap("ShopPageSpecial");
    Check("shop, special page");
    if (scene != "BottleUiTest") { // the bare scene has no catalogue, so no models
        EXPECT_GT(modelsDrawn, 0);
    }
    Tap("ShopCloseButton");
    Wait(0.5f);
    Tap("PlayButton");
    Wait(0.3f); // the HUD has faded in; the kicked bottle is still in the air
    Check("play");
    // The loss is raised at 42 percent of the level, which gives the end screens a progress value
    // to show.
    Lose(0.42f);
    Wait(1.2f);
    Check("second chance");
    Tap("NoThanksButton");
    Wait(1.0f);
    Check("end of a lost level");
    Tap("GameOverView"); // its centre is free of the screen's controls
    EXPECT_EQ(manager->CurrentState(), State::MainMenu);
    Wait(0.5f);
    // The second round calls the managers directly, since the play button was already used on the
    // way to the loss.
    Play();
    Win();
    Wait(1.5f);
    Check("end of a won level");
}

TEST_P(LayoutTest, EveryScreenFitsAndReads) {
    CheckEveryState("BottleUiTest");
}

TEST_P(LayoutTest, EveryScreenOfTheGameSceneFitsAndReads) {
    // The fixture registers just the hub and the bare scene. The game's own scene has to be
    // registered before Start can load it by name.
    bottle_flip::BottleFlipScene::Register();
    CheckEveryState(bottle_flip::BottleFlipScene::NAME);
}

// Seven sizes with two tests each make 14 runs. The lambda names each run after its size instead
// of its index, so a failure shows at once which window broke.
INSTANTIATE_TEST_SUITE_P(Portrait, LayoutTest,
                         testing::Values(Size{"9x16", 1080, 1920}, Size{"9x18", 1080, 2160}, Size{"9x19_5", 1080, 2340},
                                         Size{"9x20", 1080, 2400}, Size{"9x21", 1080, 2520}, Size{"3x4", 1536, 2048},
                                         Size{"Window", 540, 960}),
                         [](const testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

} // namespace
