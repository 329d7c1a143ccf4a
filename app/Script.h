#pragma once
// A headless run script: one command a line, `#` comment lines and blank
// lines skipped. Parsing reads the whole file first, so a bad line stops the
// run before any frame has been stepped.
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ScriptOp { Wait, Frames, Tap, Click, Drag, Key, Ads, Screenshot, Quit };

struct ScriptCommand {
    ScriptOp op = ScriptOp::Quit;
    int line = 0;               // 1-based line in the file
    std::vector<float> numbers; // wait: seconds; frames: n; tap: x y; drag: x1 y1 x2 y2 seconds
    std::string text;           // click: object name; key: key name; ads: action; screenshot: file
};

class Script {
public:
    struct ParseResult {
        std::vector<ScriptCommand> commands;
        std::string error; // "line N: ..." when a line cannot be read
        bool Ok() const { return error.empty(); }
    };

    static ParseResult Parse(std::string_view source);
    static ParseResult Load(const std::string& path);
};

} // namespace app
