#pragma once
// The snake game's scene "scene_Quarnish", built in code: the lifecycle and
// ad managers, the chain, the track and its pools, the camera, the sounds and
// the interface (score, continue panel, options menu, rate popup, back).
#include <string>

namespace Quarnish {

class SnakeScene {
public:
    static constexpr const char* NAME = "scene_Quarnish";

    // Registers the scene (before the hub's placeholders) and the order in
    // which the game's components run.
    static void Register();
    static void Build();
};

} // namespace Quarnish
