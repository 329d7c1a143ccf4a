#pragma once
// What the command line asks of the program. Defaults are the values used
// when an option is not given.
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::string scriptPath;
    // Frames to run headless without a script; with a script, or in the
    // window, a limit after which the run ends as if `quit` was read.
    int frames = 600;
    bool framesGiven = false;
    int fps = 60;
    std::string dataDir;
    std::string journalDir;
    std::optional<int> seed;
    int width = 540;
    int height = 960;
    bool log = false;
    bool help = false;
    // Overrides of assets/config.json.
    std::string configPath;
    // "fill" or "nofill": how the stand-in ad network answers.
    std::string ads = "fill";
    // Packages the stand-in phone reports as installed, comma separated.
    std::string installed;
    bool openUrls = false;
};

} // namespace app
