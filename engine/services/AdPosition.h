#pragma once
// Where a banner is docked on the screen.
namespace engine {

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

} // namespace engine
