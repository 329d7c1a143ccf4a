#pragma once
// The taxi game's scene "Game", built in code: the templates of the road,
// the traffic and the passengers (kept in an inactive holder), the start and
// finish lines, the shell (camera, interface, sound, timer) and the game
// manager, which lays the level when the scene starts.

namespace taxi {

class TaxiScene {
public:
    static constexpr const char* NAME = "Game";
    // Registers the scene (before the hub's placeholders).
    static void Register();
    static void Build();
};

} // namespace taxi
