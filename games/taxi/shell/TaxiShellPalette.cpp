/*
 * Supplies fixed colours by value and fills the HUD's city tables in one call. The colour
 * functions keep no state, so call order does not matter. The table filler overwrites whatever the
 * HUD held, and its tables are matched by position.
 */
#include "games/taxi/shell/TaxiShellPalette.h"

#include "games/taxi/shell/GameCanvasControl.h"

namespace taxi::shell_palette {

using engine::Color;

Color Grass() {
    return Color(0.36f, 0.62f, 0.33f, 1.0f);
}
// The same green as the float version in bytes: 0.36 * 255 = 91.8, stored as 92. Change both
// together or the two greens drift apart.
engine::Color32 Grass32() {
    return engine::Color32{92, 158, 84, 255};
}
Color Dark() {
    return Color(0.08f, 0.09f, 0.14f, 0.92f);
}
Color Pill() {
    return Color(0.05f, 0.06f, 0.1f, 1.0f);
}
Color Light() {
    return Color(0.97f, 0.97f, 0.99f, 1.0f);
}
Color Ink() {
    return Color(0.06f, 0.06f, 0.09f, 1.0f);
}
Color Accent() {
    return Color(0.99f, 0.78f, 0.2f, 1.0f);
}
Color Gold() {
    return Color(1.0f, 0.84f, 0.3f, 1.0f);
}
Color Go() {
    return Color(0.35f, 0.85f, 0.45f, 1.0f);
}
Color Idle() {
    return Color(0.55f, 0.58f, 0.65f, 1.0f);
}
Color Alert() {
    return Color(0.92f, 0.2f, 0.22f, 1.0f);
}

void FillCityTables(GameCanvasControl& hud) {
    hud.cityName = {"New York", "London",        "Egypt",  "Italy",       "Paris",       "Sydney",       "Moscow",
                    "India",    "San Francisco", "Brazil", "Los Angeles", "South Korea", "Washington DC"};
    hud.lastLocation = {"Statue of Liberty",  "Big Ben",
                        "Pyramids",           "Colosseum",
                        "Eiffel Tower",       "Opera House",
                        "Red Square",         "Taj Mahal",
                        "Golden Gate Bridge", "Christ the Redeemer",
                        "Hollywood Sign",     "Gyeongbokgung Palace",
                        "White House",        "Empire State Building"};
    // The loop below appends, so without clearing, a second call would leave 26 colours instead of
    // 13.
    hud.cityNameColor.clear();
    hud.cityNameBGColor.clear();
    for (int c = 0; c < 13; ++c) {
        // Dividing by 13 rather than 12 spaces the hues evenly round the wheel: the last is 12/13,
        // about 0.92, and doesn't wrap back to the first one's red.
        const float hue = static_cast<float>(c) / 13.0f;
        // Bright on the dark card; deep under the banner's white name.
        hud.cityNameColor.push_back(Color::HSVToRGB(hue, 0.3f, 1.0f));
        hud.cityNameBGColor.push_back(Color::HSVToRGB(hue, 0.75f, 0.42f));
    }
    hud.cityNameSprites.assign(10, nullptr);
    hud.pickUpStrings = {"Taxi! Over here!", "Hey taxi, wait for me!", "Can you take me there?",
                         "I am late, hurry please!", "Taxi! I need a ride!"};
}

} // namespace taxi::shell_palette
