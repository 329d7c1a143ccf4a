#pragma once
// `minigames --headless`: the program without a display. It opens the window
// on SDL's offscreen driver, advances a fixed frame time of 1/fps as fast as
// it can (the wall clock follows the frames), and either runs --frames N
// frames or the --script. Returns the exit status: 0 done, 1 the run failed,
// 2 the script could not be read or carried out.
#include "app/Options.h"
#include "app/ProgramSetup.h"

#include <iostream>
#include <ostream>

namespace app {

class HeadlessRunner {
public:
    explicit HeadlessRunner(Options options, std::ostream& err = std::cerr);
    // Replaces the program's scene table (tests bring a tiny scene).
    void SetScenes(ProgramSetup::SceneRegistrar registrar) { scenes = std::move(registrar); }
    int Run();

private:
    Options options;
    std::ostream& err;
    ProgramSetup::SceneRegistrar scenes;
};

} // namespace app
