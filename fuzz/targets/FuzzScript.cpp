/*
 * Parses the input as a script, then checks the error text of a refusal or the numbers and text of
 * the accepted commands. The commands are inspected but not run.
 */
#include "fuzz/targets/FuzzTargets.h"

#include "app/Script.h"

#include <cmath>
#include <string>

namespace fuzz {

int FuzzScript(const std::uint8_t* data, std::size_t size) {
    QuietLog();
    const app::Script::ParseResult result =
        app::Script::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!result.Ok()) {
        // A script is refused whole: commands read before the bad line must not be left in the
        // result.
        Check(result.commands.empty(), "a refused script runs nothing");
        // Searching backwards from position 0 makes this a test of the prefix.
        Check(result.error.rfind("line ", 0) == 0, "a refusal names its line", result.error);
        // 200 bytes of the line at most, each escaped to at most four ("\x00"), twice
        // (in the message and in the quote).
        Check(result.error.size() < 2 * 4 * 200 + 200, "a refusal quotes a short part of the line");
        return 0;
    }
    for (const app::ScriptCommand& command : result.commands) {
        // Holds for the numbers of all commands, so the cases below add only counts and upper
        // limits.
        for (float n : command.numbers)
            Check(std::isfinite(n) && n >= 0.0f, "numbers are finite and not negative");
        switch (command.op) {
        case app::ScriptOp::Wait:
            // 86400 is 24 * 60 * 60 seconds.
            Check(command.numbers.size() == 1 && command.numbers[0] <= 86400.0f, "wait takes at most a day");
            break;
        case app::ScriptOp::Drag:
            // The fifth number is the one with the time limit; the first four have no upper bound
            // here.
            Check(command.numbers.size() == 5 && command.numbers[4] <= 86400.0f, "drag takes at most a day");
            break;
        case app::ScriptOp::Screenshot:
            // A NUL inside the name would cut it short wherever it is passed on as a C string.
            Check(!command.text.empty() && command.text.find('\0') == std::string::npos,
                  "a screenshot path is a plain name");
            break;
        case app::ScriptOp::Click:
            Check(!command.text.empty(), "click names an object");
            break;
        default:
            break;
        }
    }
    return 0;
}

} // namespace fuzz
