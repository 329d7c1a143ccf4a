// Readability from the theme data: every text of the game screen against
// what lies under it, in every theme, scheme and state, and the ball against
// the trail it paints.
#include "games/maze_paint/MazeFixture.h"

#include "games/maze_paint/levels/DataManager.h"
#include "games/maze_paint/themes/MazeThemes.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cmath>

namespace {

using namespace maze_paint;
using engine::Color;

// Undoes the sRGB curve of one channel, straight near black and a power curve above it, because
// contrast is defined on linear light. A stored 0.5 gives ((0.5 + 0.055) / 1.055)^2.4, about
// 0.214, far darker than the number suggests.
double Channel(float c) {
    return c <= 0.04045f ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The weights sum to 1, so black gives 0 and white 1. Alpha plays no part: what lies under a text
// has to be flattened with Over first.
double Luminance(const Color& c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}
// Taking the larger luminance on top makes the order of the arguments irrelevant. Equal colours
// give 1, black on white gives (1 + 0.05) / (0 + 0.05) = 21.
double Contrast(const Color& a, const Color& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
// Blends the stored channel values, not linear light, and ignores top.a, so the caller passes the
// strength itself. Black at 0.25 over white gives 0.75 in each channel.
Color Over(const Color& top, float alpha, const Color& under) {
    return Color(top.r * alpha + under.r * (1 - alpha), top.g * alpha + under.g * (1 - alpha),
                 top.b * alpha + under.b * (1 - alpha), 1.0f);
}

std::vector<std::shared_ptr<LevelColorScheme>> AllSchemes(const ThemeData& theme) {
    // A copy of the list, so the insert below leaves the theme's own list as it was; the schemes
    // themselves stay shared.
    auto schemes = theme.ColorSchemeManager->firstColorSchemes;
    schemes.insert(schemes.end(), theme.ColorSchemeManager->loopColorSchemes.begin(),
                   theme.ColorSchemeManager->loopColorSchemes.end());
    return schemes;
}

TEST(ThemeContrastTest, TheBallStandsOutFromItsTrail) {
    for (const auto& theme : MazeThemes::Create())
        for (const auto& scheme : AllSchemes(*theme))
            for (const Color& painted : scheme->paintedColors)
                EXPECT_GE(Contrast(scheme->ballColor, painted), 3.0) << theme->id;
}

struct ThemeContrastScene : MazeFixture {
    // Every shown text of the game canvas: its colour against the panels above the scene and, under them,
    // the colours the scene may show there (the background alone under a text with no panel, which sits
    // above the field; any colour of the scheme under a panel), after the vignette.
    void ExpectReadable(const ThemeData& theme, bool won) {
        const std::string state = theme.id + (won ? " won" : " in play");
        // Stays 0 when no vignette is found, which makes the blend below a no-op. Otherwise the
        // group's alpha scales the image's: 0.5 and 0.8 would darken by 0.4.
        float vignette = 0.0f;
        if (engine::GameObject* v = engine::GameObject::Find("Vignette"))
            vignette = v->GetComponent<engine::CanvasGroup>()->alpha() * v->GetComponent<engine::Image>()->color().a;
        int checked = 0;
        for (engine::Text* text : engine::FindObjectsOfType<engine::Text>()) {
            if (text->text().empty())
                continue;
            std::vector<engine::Image*> panels;
            // Ends as the root of the text's hierarchy, or the text itself when it has no parent.
            // Texts under another root are not counted.
            engine::Transform* top = text->transform();
            for (engine::Transform* t = text->transform()->parent(); t; t = t->parent()) {
                if (auto* image = t->GetComponent<engine::Image>())
                    panels.push_back(image);
                top = t;
            }
            if (top->gameObject()->name != "GameCanvas")
                continue;
            ++checked;
            for (const auto& scheme : AllSchemes(theme)) {
                std::vector<Color> under = {scheme->backgroundColor};
                if (!panels.empty()) {
                    // Where the theme animates its victory colours, the walls have faded to the
                    // background by the time a won game is checked, so the wall colour is no
                    // longer under the panels.
                    under.push_back(won && theme.VictoryColorAnimation ? scheme->backgroundColor : scheme->wallColor);
                    under.push_back(scheme->floorColor);
                    under.insert(under.end(), scheme->paintedColors.begin(), scheme->paintedColors.end());
                }
                for (Color base : under) {
                    base = Over(Color(0, 0, 0, 1), vignette, base);
                    // Panels were collected from the text outwards, so the reverse walk blends the
                    // outermost first and the one nearest the text last, as they are drawn.
                    for (auto p = panels.rbegin(); p != panels.rend(); ++p)
                        base = Over((*p)->color(), (*p)->color().a, base);
                    EXPECT_GE(Contrast(text->color(), base), 4.5)
                        << state << ": " << text->gameObject()->name << " '" << text->text() << "'";
                }
            }
        }
        // Without this floor a scene with no matching text would pass, since the loop would have
        // nothing to compare.
        EXPECT_GE(checked, 3) << state;
    }
};

TEST_F(ThemeContrastScene, EveryTextStaysReadableInEveryThemeAndState) {
    for (const auto& theme : MazeThemes::Create()) {
        // Has to come before StartGame, which picks the theme from the stored id; the assert below
        // stops the run if the scene shows another one.
        Account().StoredThemeId().SetValue(theme->id);
        StartGame();
        ASSERT_EQ(DataManager::GetInstance()->CurrentTheme()->id, theme->id);
        ExpectReadable(*theme, false);
        Account().IsDarkModeOn().SetValue(true);
        ExpectReadable(*theme, false);
        // Back to light mode, so the popups and the win below are checked in the same mode for
        // each theme.
        Account().IsDarkModeOn().SetValue(false);
        // The popups' texts, over their panels.
        engine::GameObject::Find("Settings")->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(1);
        ExpectReadable(*theme, false);
        engine::GameObject::Find("ThemesButton")->GetComponent<engine::Button>()->onClick.Invoke();
        engine.StepFrames(1);
        ASSERT_TRUE(engine::GameObject::Find("ThemesTitle"));
        ExpectReadable(*theme, false);
        World().WinGame();
        // Long enough for a delayed victory text to appear and for the wall and vignette fades to
        // finish; checked earlier, the colours would still be in between.
        engine.StepSeconds(2.0f);
        ASSERT_TRUE(engine::GameObject::Find("VictoryText"));
        ExpectReadable(*theme, true);
    }
}

} // namespace
