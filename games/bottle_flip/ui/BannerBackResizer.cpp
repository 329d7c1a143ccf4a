/*
 * Makes the strip behind the banner as tall as the banner plus the screen's top inset. Start does
 * it once: it picks the phone or tablet banner size in dp from the screen's diagonal, turns it
 * into pixels through the density, and writes the sum into the strip's height.
 */
#include "games/bottle_flip/ui/BannerBackResizer.h"

#include "games/bottle_flip/ui/SafeScreenResizer.h"

#include "engine/core/Log.h"
#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace bottle_flip {

namespace {
// A vector in its text form, one decimal per component: "(960.0, 150.0)".
std::string VectorText(const engine::Vector2& v) {
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", v.x, v.y);
    return text;
}
} // namespace

// At 160 dpi one dp is one pixel. The cast drops the fraction: 50 dp at 420 dpi is 131.25 and
// gives 131.
int BannerBackResizer::DpToPx(float dp) {
    return static_cast<int>(engine::Screen::dpi() / 160.0f * dp);
}

float BannerBackResizer::DeviceDiagonalSizeInInches() {
    float dpi = engine::Screen::dpi();
    float w = static_cast<float>(engine::Screen::width()) / dpi;
    float h = static_cast<float>(engine::Screen::height()) / dpi;
    float inches = std::sqrt(w * w + h * h);
    engine::Log(engine::Str("Getting device inches: ", inches));
    return inches;
}

engine::Vector2 BannerBackResizer::GetDeviceBannerSize() {
    engine::Vector2 dp = DeviceDiagonalSizeInInches() <= 6.5f ? GetPhoneBannerSize() : GetTabletBannerSize();
    return engine::Vector2(static_cast<float>(DpToPx(static_cast<float>(static_cast<int>(dp.x)))),
                           static_cast<float>(DpToPx(static_cast<float>(static_cast<int>(dp.y)))));
}

void BannerBackResizer::Start() {
    float inset = SafeScreenResizer::TopInset();
    engine::Vector2 banner = GetDeviceBannerSize();
    engine::Log(engine::Str("Screen DPI: ", engine::Screen::dpi()));
    engine::Log("Banner size: " + VectorText(banner));
    if (!bannerBack)
        return;
    engine::Vector2 size = bannerBack->sizeDelta();
    // Only the height changes; the old width is written back. With no inset and a 100-pixel banner
    // the height is 101.
    bannerBack->SetSizeDelta(engine::Vector2(size.x, inset + banner.y + 1.0f));
    engine::Log("Banner back size: " + VectorText(bannerBack->sizeDelta()));
}

} // namespace bottle_flip
