/*
 * Re-reads the stored cash on waking and in every update, so a change made elsewhere shows without
 * a notification.
 */
#include "games/taxi/shell/CashDisplay.h"

#include "engine/lib/RichText.h"
#include "engine/store/PlayerPrefs.h"

#include <cstdio>

namespace taxi {

std::string CashDisplay::ShortCash(int cash) {
    // 10000 is still written in full; 10001 becomes "10.0K" and 12345 becomes "12.3K".
    if (cash < 10001)
        return std::to_string(cash);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1fK", static_cast<double>(cash) / 1000.0);
    return buffer;
}

void CashDisplay::Awake() {
    Refresh();
}

void CashDisplay::Update() {
    Refresh();
}

void CashDisplay::Refresh() {
    if (engine::RichText* text = cashText.get())
        text->text = ShortCash(engine::PlayerPrefs::GetInt("Cash"));
}

} // namespace taxi
