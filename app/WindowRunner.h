#pragma once
// `minigames` on the desktop: the window, real frame times, presentation on
// the display's refresh (vsync) or, when the game sets a target frame rate,
// paced to that rate. Ends when the window closes or the game quits; with
// --frames N, after N frames.
#include "app/Options.h"

#include <iostream>
#include <ostream>

namespace app {

class WindowRunner {
public:
    explicit WindowRunner(Options options, std::ostream& err = std::cerr);
    int Run();

private:
    Options options;
    std::ostream& err;
};

} // namespace app
