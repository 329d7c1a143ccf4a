#pragma once
// The shipped themes, in order: "classic" (the plain ball, the new players'
// default), "disco" (the victory colour animation, the default for players
// past the first level) and "worm"; their colour schemes and the templates
// of their ball, tiles and materials.
#include "games/maze_paint/themes/ThemeData.h"

#include <memory>
#include <vector>

namespace maze_paint {

class MazeThemes {
public:
    static std::vector<std::shared_ptr<ThemeData>> Create();
    // A tile; the worm theme's carries its waves, the disco theme's a sprite mask shown on a won level.
    static engine::GameObject* BuildTile(bool waves, bool victoryMask = false);
    // The disco theme's victory effect: coloured beams spinning over the field, drawn only inside the
    // tiles' sprite masks.
    static engine::GameObject* BuildDiscoLights();
    // The plain ball, or the disco ball that squashes and rolls.
    static engine::GameObject* BuildBall(const engine::Color& color, bool disco);
    static engine::GameObject* BuildWorm(const engine::Color& color);
};

} // namespace maze_paint
