/*
 * Turns command-line words into an Options value by looking them up in one table of rows, which
 * also supplies the help text. Parse splits a word into name and value, finds its row and calls
 * the row's handler, which checks the value and stores it. Errors travel as strings, where empty
 * means success, and the first one ends the parse. The table is built on first use and then shared
 * by lookup and help. The strict number readers at the end serve the handlers here and are public
 * for other parsers.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>

namespace app {
namespace {

// Applies to width and height separately and is quoted in the --size message, so the check and its
// wording change together.
constexpr int MAX_WINDOW_SIDE = 16384;

// Wraps ReadInt for the table's handlers: an empty string means the number was stored, otherwise
// the text is ready to show to the user. On failure `out` keeps its former value. The bounds must
// fit in an int, because ReadInt narrows to int after checking them.
std::string NeedsInt(const std::string& option, const std::string& value, long long min, long long max, int& out) {
    if (CommandLine::ReadInt(value, min, max, out))
        return {};
    return option + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) + ", not '" +
           value + "'";
}

// Rejects an empty value, which can arrive as "--script=" or as an empty argument. Later code
// reads an empty string in Options as "not given", so storing one would silently drop the option.
std::string NeedsText(const std::string& option, const std::string& value, std::string& out) {
    if (value.empty())
        return option + " needs a value";
    out = value;
    return {};
}

// Splits at the first x or X: "540x960" has the cross at index 3, giving "540" and "960". A second
// cross, as in "1x2x3", leaves "2x3" for the height, which ReadInt refuses because text remains
// after the 2.
std::string ReadSize(const std::string& value, Options& options) {
    std::size_t cross = value.find_first_of("xX");
    int width = 0, height = 0;
    // The npos test must come first: without a cross, `cross + 1` would wrap to 0 and the whole
    // text would be read as the height.
    if (cross == std::string::npos || !CommandLine::ReadInt(value.substr(0, cross), 1, MAX_WINDOW_SIDE, width) ||
        !CommandLine::ReadInt(value.substr(cross + 1), 1, MAX_WINDOW_SIDE, height))
        return "--size needs WIDTHxHEIGHT in pixels (1 to " + std::to_string(MAX_WINDOW_SIDE) + " each), not '" +
               value + "'";
    // Both sides are stored together once both have parsed, so a bad height does not leave a new
    // width behind.
    options.width = width;
    options.height = height;
    return {};
}

// Row order is the order of the help listing. A handler gets an empty value for a switch, and a
// repeated option runs its handler again, so the later value wins.
std::vector<OptionRow> MakeTable() {
    return {
        {"--headless", "", "run without a display, at a fixed frame time, as fast as possible",
         [](Options& o, const std::string&) {
             // The handlers spell out std::string() because a lambda without a declared return
             // type cannot deduce one from `{}`.
             o.headless = true;
             return std::string();
         }},
        {"--script", "FILE", "drive the run with a script (needs --headless)",
         [](Options& o, const std::string& v) { return NeedsText("--script", v, o.scriptPath); }},
        {"--frames", "N", "frames to run headless (default 600); with a script or a window, a frame limit",
         [](Options& o, const std::string& v) {
             // Records that the number was typed, since 600 alone could equally be the default.
             // The headless runner needs this to decide whether a script has a frame limit.
             o.framesGiven = true;
             return NeedsInt("--frames", v, 0, 100000000, o.frames);
         }},
        {"--fps", "N", "frames per second of the fixed headless frame time (default 60)",
         [](Options& o, const std::string& v) { return NeedsInt("--fps", v, 1, 1000, o.fps); }},
        {"--data-dir", "DIR", "where settings live (default $XDG_DATA_HOME/minigames or ~/.local/share/minigames)",
         [](Options& o, const std::string& v) { return NeedsText("--data-dir", v, o.dataDir); }},
        {"--journal", "DIR", "write scenes.jsonl and the other journals in DIR",
         [](Options& o, const std::string& v) { return NeedsText("--journal", v, o.journalDir); }},
        {"--seed", "N", "seed of the shared random generator (default: the clock in the window, 0 headless)",
         [](Options& o, const std::string& v) {
             // Read into a plain int first: Options::seed is an optional, and it has to stay empty
             // unless a valid number was given.
             int seed = 0;
             std::string error = NeedsInt("--seed", v, INT32_MIN, INT32_MAX, seed);
             if (error.empty())
                 o.seed = seed;
             return error;
         }},
        {"--size", "WxH", "window size in pixels (default 540x960)",
         [](Options& o, const std::string& v) { return ReadSize(v, o); }},
        {"--log", "", "keep the log on even when the game turns it off",
         [](Options& o, const std::string&) {
             o.log = true;
             return std::string();
         }},
        {"--config", "FILE", "JSON file overriding values of assets/config.json",
         [](Options& o, const std::string& v) { return NeedsText("--config", v, o.configPath); }},
        {"--ads", "fill|nofill", "whether the stand-in ad network fills requests (default fill)",
         [](Options& o, const std::string& v) {
             // Checked here so that a misspelt word is reported as a command-line error, before
             // any setup starts.
             if (v != "fill" && v != "nofill")
                 return std::string("--ads takes fill or nofill, not '") + v + "'";
             o.ads = v;
             return std::string();
         }},
        {"--installed", "a.b,c.d", "package names the stand-in phone reports as installed",
         [](Options& o, const std::string& v) { return NeedsText("--installed", v, o.installed); }},
        {"--open-urls", "", "open http, https and store links in the desktop browser",
         [](Options& o, const std::string&) {
             o.openUrls = true;
             return std::string();
         }},
        {"--help", "", "show this help",
         [](Options& o, const std::string&) {
             o.help = true;
             return std::string();
         }},
    };
}

// Exact match, with no abbreviations. The pointer refers into the static table, so it stays valid
// after the call; null means no such option.
const OptionRow* FindOption(const std::string& name) {
    for (const OptionRow& row : CommandLine::Table())
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace

const std::vector<OptionRow>& CommandLine::Table() {
    // A function-local static is built once, on the first call, and keeps its address afterwards.
    // The row pointers from FindOption depend on that.
    static const std::vector<OptionRow> table = MakeTable();
    return table;
}

// Works from left to right and stops at the first error, leaving in the result the options stored
// so far. Callers should check Ok() before using them. --help does not end the loop, so a bad
// option after it is still reported.
CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool inlineValue = false;
        if (name == "-h")
            name = "--help";
        // Splits at the first '=' of a word starting with "--", so "--config=a=b" gives the name
        // "--config" and the value "a=b". The value is cut out before `name` is shortened, as it
        // comes from the same string.
        if (std::size_t equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            value = name.substr(equals + 1);
            name = name.substr(0, equals);
            // Remembered separately because "--data-dir=" has a value, though an empty one.
            // Testing `value.empty()` instead would make it swallow the next argument.
            inlineValue = true;
        }
        const OptionRow* row = FindOption(name);
        if (!row) {
            result.error = "unknown option '" + name + "' (see --help)";
            return result;
        }
        if (row->valueName.empty()) {
            if (inlineValue) {
                result.error = name + " takes no value";
                return result;
            }
        } else if (!inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = name + " needs a value " + row->valueName;
                return result;
            }
            // Takes the next word as it stands and steps past it, so "--seed -5" works although
            // the value starts with a dash.
            value = args[++i];
        }
        if (std::string error = row->apply(result.options, value); !error.empty()) {
            result.error = error;
            return result;
        }
    }
    // Checked after the loop so that --script may come before --headless. A request for help skips
    // the check and still gets its text.
    if (!result.options.help && !result.options.scriptPath.empty() && !result.options.headless)
        result.error = "--script needs --headless";
    return result;
}

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    return Parse(args);
}

std::string CommandLine::Help(const std::string& program) {
    std::ostringstream out;
    out << "Usage: " << program << " [options]\n\nOptions:\n";
    for (const OptionRow& row : Table()) {
        std::string left = row.name + (row.valueName.empty() ? "" : " " + row.valueName);
        // Pads the left column to 18 characters: "--fps N" has 7 and gets 11 spaces. "--installed
        // a.b,c.d" has 19, so it gets a single space; the comparison also keeps the unsigned
        // subtraction from wrapping.
        out << "  " << left << std::string(left.size() < 18 ? 18 - left.size() : 1, ' ') << row.help << '\n';
    }
    out << "\nScript commands (one a line, # starts a comment line):\n"
           "  wait SECONDS | frames N | tap X Y | click NAME | drag X1 Y1 X2 Y2 SECONDS\n"
           "  key NAME | ads fill|nofill|reward|close | screenshot FILE | quit\n";
    return out.str();
}

// Parses as long long so that a number too big for int is caught by the range check and not cut
// off. from_chars takes no leading space or plus sign, and `ptr != end` refuses trailing text such
// as "60fps". `out` is written on success alone.
bool CommandLine::ReadInt(const std::string& text, long long min, long long max, int& out) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty() || value < min || value > max)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Same rules as ReadInt, without a range. from_chars can read "inf" and "nan" as floats, hence the
// finite check.
bool CommandLine::ReadFloat(const std::string& text, float& out) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end || text.empty() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

} // namespace app
