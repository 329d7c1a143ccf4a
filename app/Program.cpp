/*
 * Chooses between help, the headless runner and the window from the parsed options, and passes the
 * runner's exit status on.
 */
#include "app/Program.h"

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowRunner.h"

namespace app {

int Program::Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    CommandLine::Result parsed = CommandLine::Parse(argc, argv);
    // Tested before help, so "--help --bogus" reports the unknown option and returns 2.
    if (!parsed.Ok()) {
        err << "minigames: " << parsed.error << '\n';
        return 2;
    }
    if (parsed.options.help) {
        out << CommandLine::Help();
        return 0;
    }
    if (parsed.options.headless)
        return HeadlessRunner(parsed.options, err).Run();
    return WindowRunner(parsed.options, err).Run();
}

} // namespace app
