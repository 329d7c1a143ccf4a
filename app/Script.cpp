/*
 * Turns script text into a list of checked commands, or into one error and no commands. Load reads
 * the file and hands its text to Parse, which cuts it into lines and gives those with a command to
 * ParseLine. That finds the line's row in GRAMMAR, fills the command's text or numbers and ends in
 * CheckCommand, which holds the limits on the values. The helpers return errors as strings, empty
 * meaning success, and Parse adds the line number and the quoted line.
 */
#include "app/Script.h"

#include "app/CommandLine.h"
#include "engine/core/LogText.h"
#include "engine/core/TextFile.h"
#include "engine/input/KeyCode.h"

#include <sstream>

namespace app {
namespace {

// Exactly representable in a float.
constexpr int MAX_FRAMES = 10000000;
// Longest `wait` or `drag`, in seconds of game time: one day.
constexpr float MAX_SECONDS = 86400.0f;
// A bad line is quoted up to this many bytes.
constexpr std::size_t QUOTED_LINE_BYTES = 200;

struct Grammar {
    const char* word;
    ScriptOp op;
    int numbers;   // count of numeric arguments
    bool restText; // takes the rest of the line as text
};

// The row decides how ParseLine reads what follows the word: `drag` needs exactly five numbers,
// while `click` keeps the rest as one string, so object names may hold spaces. A new command needs
// a row here, a case in CheckCommand if its values have limits, and a case in
// ScriptRunner::Execute.
constexpr Grammar GRAMMAR[] = {
    {"wait", ScriptOp::Wait, 1, false}, {"frames", ScriptOp::Frames, 1, false},
    {"tap", ScriptOp::Tap, 2, false},   {"click", ScriptOp::Click, 0, true},
    {"drag", ScriptOp::Drag, 5, false}, {"key", ScriptOp::Key, 0, true},
    {"ads", ScriptOp::Ads, 0, true},    {"screenshot", ScriptOp::Screenshot, 0, true},
    {"quit", ScriptOp::Quit, 0, false},
};

// Strips \r too, so a file with CRLF line ends parses like one with LF. Text made of blanks alone
// gives an empty string.
std::string Trim(std::string_view text) {
    std::size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos)
        return {};
    std::size_t end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(begin, end - begin + 1));
}

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Checks the values a command accepts; returns an error or empty.
std::string CheckCommand(const ScriptCommand& command) {
    switch (command.op) {
    case ScriptOp::Wait:
        if (command.numbers[0] > MAX_SECONDS)
            return "wait takes at most 86400 seconds (one day)";
        return command.numbers[0] < 0.0f ? "wait needs seconds >= 0" : "";
    case ScriptOp::Frames:
        return ""; // read as a whole number already
    case ScriptOp::Tap:
        return command.numbers[0] < 0.0f || command.numbers[1] < 0.0f ? "tap needs X and Y >= 0" : "";
    case ScriptOp::Drag:
        for (float value : command.numbers)
            if (value < 0.0f)
                return "drag needs X1 Y1 X2 Y2 SECONDS, all >= 0";
        return command.numbers[4] > MAX_SECONDS ? "drag takes at most 86400 seconds (one day)" : "";
    case ScriptOp::Click:
        return command.text.empty() ? "click needs an object name" : "";
    case ScriptOp::Key: {
        engine::KeyCode key = engine::KeyCode::None;
        // Counted first, so `key A B` is reported as a wrong number of names and not as an unknown
        // key.
        if (Words(command.text).size() != 1)
            return "key needs one key name";
        if (!engine::KeyCodeFromName(command.text, key) || key == engine::KeyCode::None)
            return "unknown key '" + command.text + "'";
        return "";
    }
    case ScriptOp::Ads:
        if (command.text == "fill" || command.text == "nofill" || command.text == "reward" || command.text == "close")
            return "";
        return "ads needs fill, nofill, reward or close, not '" + command.text + "'";
    case ScriptOp::Screenshot:
        if (command.text.find('\0') != std::string::npos)
            return "the file name holds a NUL byte";
        return command.text.empty() ? "screenshot needs a file name" : "";
    case ScriptOp::Quit:
        return "";
    }
    return "";
}

// Expects a trimmed line that is not empty, so the command word starts at its first character.
// Words must match whole and in lower case: `Tap` is unknown. After an error `command` may be
// partly filled and must be dropped.
std::string ParseLine(const std::string& line, int number, ScriptCommand& command) {
    std::size_t split = line.find_first_of(" \t");
    std::string word = line.substr(0, split);
    std::string rest = split == std::string::npos ? "" : Trim(std::string_view(line).substr(split));
    const Grammar* grammar = nullptr;
    for (const Grammar& g : GRAMMAR)
        if (word == g.word)
            grammar = &g;
    if (!grammar)
        return "unknown command '" + word + "'";

    command.op = grammar->op;
    command.line = number;
    if (grammar->restText) {
        command.text = rest;
    } else {
        std::vector<std::string> args = Words(rest);
        if (grammar->numbers == 0 && !args.empty())
            return word + " takes no arguments";
        // `tap 5` ends here with "tap takes 2 number(s), got 1". An accepted command thus has
        // exactly the count in its row, which lets CheckCommand and the runner index `numbers`
        // without testing its size.
        if (static_cast<int>(args.size()) != grammar->numbers)
            return word + " takes " + std::to_string(grammar->numbers) + " number(s), got " +
                   std::to_string(args.size());
        for (const std::string& arg : args) {
            float value = 0.0f;
            if (command.op == ScriptOp::Frames) {
                int frames = 0;
                if (!CommandLine::ReadInt(arg, 0, MAX_FRAMES, frames))
                    return "frames needs a whole number from 0 to " + std::to_string(MAX_FRAMES) + ", not '" + arg +
                           "'";
                value = static_cast<float>(frames);
            } else if (!CommandLine::ReadFloat(arg, value)) {
                return word + ": '" + arg + "' is not a number";
            }
            command.numbers.push_back(value);
        }
    }
    return CheckCommand(command);
}

} // namespace

Script::ParseResult Script::Parse(std::string_view source) {
    ParseResult result;
    int number = 0;
    std::size_t start = 0;
    // The text after the last newline is a line too, even when empty. For "wait 1\nquit" (11
    // bytes) the second pass finds no newline, takes end = 11 and sets start = 12, which ends the
    // loop.
    while (start <= source.size()) {
        std::size_t end = source.find('\n', start);
        if (end == std::string_view::npos)
            end = source.size();
        // Counted before blank and comment lines are skipped, so the number matches the line in
        // the file.
        ++number;
        std::string line = Trim(source.substr(start, end - start));
        start = end + 1;
        if (line.empty() || line[0] == '#')
            continue;
        ScriptCommand command;
        if (std::string error = ParseLine(line, number, command); !error.empty()) {
            // Commands read before the bad line are dropped, so no caller can run half a script.
            result.commands.clear();
            result.error = "line " + std::to_string(number) + ": " + engine::EscapeForLog(error, QUOTED_LINE_BYTES) +
                           " (\"" + engine::EscapeForLog(line, QUOTED_LINE_BYTES) + "\")";
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

Script::ParseResult Script::Load(const std::string& path) {
    std::string text, error;
    if (!engine::ReadTextFile(path, text, error)) {
        ParseResult result;
        result.error = "script refused: " + error;
        return result;
    }
    return Parse(text);
}

} // namespace app
