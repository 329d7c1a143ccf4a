#pragma once
// Small builders for the hub's flat-colour interface, so every hub screen is
// made the same way. Positions are in reference pixels of a 540x960 portrait
// canvas, origin at the top left of the parent.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"

#include <functional>
#include <string>

namespace engine {
class Text;
class Image;
class Button;
class Slider;
class Scrollbar;
} // namespace engine

namespace hub::ui {

constexpr float REFERENCE_WIDTH = 540.0f;
constexpr float REFERENCE_HEIGHT = 960.0f;

// A screen-space overlay canvas scaled from the reference size.
engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
// A rectangle (x, y from the parent's top left; width, height), coloured.
engine::GameObject* MakePanel(engine::Transform* parent, const std::string& name, const engine::Rect& rect,
                              const engine::Color& color);
// A panel stretched over the whole parent.
engine::GameObject* MakeFullPanel(engine::Transform* parent, const std::string& name, const engine::Color& color);
engine::Text* MakeLabel(engine::Transform* parent, const std::string& name, const engine::Rect& rect,
                        const std::string& text, int fontSize, const engine::Color& color, bool centred = true);
// A coloured button with a centred label; `onClick` is its persistent
// listener (the scene's binding).
engine::Button* MakeButton(engine::Transform* parent, const std::string& name, const engine::Rect& rect,
                           const std::string& label, const engine::Color& color, std::function<void()> onClick);
engine::Slider* MakeSlider(engine::Transform* parent, const std::string& name, const engine::Rect& rect);
engine::Scrollbar* MakeScrollbar(engine::Transform* parent, const std::string& name, const engine::Rect& rect);
engine::Image* MakeImage(engine::Transform* parent, const std::string& name, const engine::Rect& rect,
                         const engine::Color& color);

void SetText(engine::Text* label, const std::string& text);
std::string GetText(const engine::Text* label);

// A main camera (tag "MainCamera") that clears to the background colour.
engine::GameObject* MakeCamera();

// The palette.
engine::Color EntryColour(int index);
engine::Color Background();
engine::Color Accent();
engine::Color Dark();
engine::Color Light();

} // namespace hub::ui
