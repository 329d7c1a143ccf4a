#pragma once
// The shell's colours, and the city tables of the HUD (names, colours,
// final destinations, call texts): scene data, kept in one place.
#include "engine/core/Color.h"
#include "engine/core/Color32.h"

namespace taxi {

class GameCanvasControl;

namespace shell_palette {

engine::Color Grass();
engine::Color32 Grass32();
engine::Color Dark();
engine::Color Pill();
engine::Color Light();
engine::Color Ink();
engine::Color Accent();
engine::Color Gold();
engine::Color Go();
engine::Color Idle();
engine::Color Alert();

// Thirteen cities, fourteen final destinations, five call texts.
void FillCityTables(GameCanvasControl& hud);

} // namespace shell_palette

} // namespace taxi
