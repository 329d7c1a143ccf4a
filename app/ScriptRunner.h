#pragma once
// Runs a parsed script against a running engine: steps frames at a fixed
// frame time and feeds taps, drags and keys through a scripted input source.
// Script pixels have the origin at the top left (as in a screenshot); the
// runner flips them into the engine's bottom-left screen coordinates.
//
// A run starts with one frame (the first scene loads in it), so the first
// line sees the scene. Frames each command takes: tap, click and key two
// (press, then release); drag one for the press, max(1, round(SECONDS x fps))
// moving, one for the release; wait ceil(SECONDS x fps); the others none.
#include "app/Script.h"
#include "engine/core/Vector2.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
class ScriptedInput;
} // namespace engine

namespace app {

class ScriptRunner {
public:
    enum class Outcome {
        Finished,    // every line ran
        Quit,        // a `quit` line, or the game quit
        FrameLimit,  // the --frames limit was reached
        ScriptError, // a line could not be carried out (exit status 2)
        Failure      // the run itself failed, e.g. a screenshot not written (exit status 1)
    };
    struct Result {
        Outcome outcome = Outcome::Finished;
        std::string message;
        int ExitCode() const;
    };
    // Draws the last frame and writes it as PNG; false with an error.
    using ScreenshotWriter = std::function<bool(const std::string& path, std::string& error)>;

    ScriptRunner(engine::Engine& engine, int fps, ScreenshotWriter screenshot);
    // Stops after this many frames in all (negative: no limit).
    void SetFrameLimit(long long frames) { frameLimit = frames; }

    Result Run(const std::vector<ScriptCommand>& commands);

    // Steps one frame unless the run has stopped; false once it must stop
    // (quit, or the frame limit reached).
    bool Step();

private:
    Result Execute(const ScriptCommand& command);
    Result Tap(const ScriptCommand& command, engine::Vector2 bottomLeftPixel);
    Result Click(const ScriptCommand& command);
    // Where a tap on `target` lands, bottom-left pixels; nothing, with the
    // reason in `problem`, when it is not inside the window.
    static std::optional<engine::Vector2> ScreenCentre(engine::GameObject& target, std::string& problem);
    Result Drag(const ScriptCommand& command);
    bool StepFrames(long long count);
    bool ToScreen(float x, float y, engine::Vector2& out) const;

    engine::Engine& engine;
    engine::ScriptedInput& input;
    int fps;
    ScreenshotWriter screenshot;
    long long frameLimit = -1;
    Outcome stopped = Outcome::Finished;
};

} // namespace app
