#pragma once
// What every run does before its first frame, windowed or headless: the log
// switch, the random seed, the data folder and settings store, the journal
// folder, the script hooks and the scene table.
#include "app/Options.h"

#include <functional>
#include <ostream>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class ProgramSetup {
public:
    // Registers the program's scenes; tests pass their own.
    using SceneRegistrar = std::function<void()>;

    // $XDG_DATA_HOME/minigames, else ~/.local/share/minigames, else ./minigames-data.
    static std::string DefaultDataDir();
    // A seed from the wall clock, for a window run without --seed.
    static int ClockSeed();
    // Prepares `engine` for a run; without --seed the window seeds the
    // generator from the clock (and logs the seed), a headless run leaves it
    // as it is; false with a message on `err` when the
    // data folder cannot be made. The first scene is not loaded yet.
    static bool Prepare(const Options& options, engine::Engine& engine, const SceneRegistrar& registrar,
                        std::ostream& err);
    // Asks for build index 0, loaded at the start of the first frame (after
    // the first input snapshot, so its Awake sees the real screen size);
    // false with a message when no scene exists.
    static bool LoadFirstScene(engine::Engine& engine, std::ostream& err);
};

} // namespace app
