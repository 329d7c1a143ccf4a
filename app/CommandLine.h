#pragma once
// The `minigames` command line: one table of options, each with its help
// line and the handler that stores its value in Options. A new option is one
// more row in the table (CommandLine.cpp) and, if it has a value, a field in
// Options.
#include "app/Options.h"

#include <functional>
#include <string>
#include <vector>

namespace app {

struct OptionRow {
    std::string name;      // "--frames"
    std::string valueName; // "N"; empty for a switch
    std::string help;
    // Stores the value; returns an error message, empty when the value is good.
    std::function<std::string(Options&, const std::string& value)> apply;
};

class CommandLine {
public:
    struct Result {
        Options options;
        std::string error; // empty when the command line was understood
        bool Ok() const { return error.empty(); }
    };

    static const std::vector<OptionRow>& Table();
    // `args` without the program name. Accepts "--name value" and "--name=value".
    static Result Parse(const std::vector<std::string>& args);
    static Result Parse(int argc, const char* const* argv);
    static std::string Help(const std::string& program = "minigames");

    // Strict number reading shared by the option and script parsers: the
    // whole text must be the number.
    static bool ReadInt(const std::string& text, long long min, long long max, int& out);
    static bool ReadFloat(const std::string& text, float& out);
};

} // namespace app
