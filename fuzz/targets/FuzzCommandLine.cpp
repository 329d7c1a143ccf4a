/*
 * Splits the input into arguments, parses them, and checks the option ranges when the parser
 * accepts them; a refusal is a valid result and ends the run.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "app/CommandLine.h"

#include <string>
#include <vector>

namespace fuzz {

// The input is the argument list, split at NUL bytes.
int FuzzCommandLine(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    // Starts with one empty argument for the bytes to go into. The loop stops as soon as a 64th
    // argument is opened, so that one stays empty.
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size && args.size() < 64; ++i) {
        if (data[i] == 0)
            args.emplace_back();
        else
            args.back().push_back(static_cast<char>(data[i]));
    }
    const app::CommandLine::Result result = app::CommandLine::Parse(args);
    if (!result.Ok())
        return 0;
    const app::Options& o = result.options;
    Check(o.fps > 0 && o.frames >= 0, "frame numbers are in range");
    Check(o.width > 0 && o.height > 0, "the window has a size");
    Check(o.ads == "fill" || o.ads == "nofill", "ads is fill or nofill", o.ads);
    Check(app::CommandLine::Parse(args).Ok(), "parsing is repeatable");
    return 0;
}

} // namespace fuzz
