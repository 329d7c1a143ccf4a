#pragma once
// main() of `minigames`: reads the command line and runs the window or the
// headless runner. Exit status 2 for a command line it cannot read.
#include <iostream>
#include <ostream>

namespace app {

class Program {
public:
    static int Main(int argc, const char* const* argv, std::ostream& out = std::cout, std::ostream& err = std::cerr);
};

} // namespace app
