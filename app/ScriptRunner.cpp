/*
 * Carries out script commands one by one by feeding scripted input to the engine and stepping it
 * at a fixed frame time. Run goes through the list and Execute picks the action. Frames are run
 * through Step, which alone enforces the frame limit and notices that the game has quit. The
 * reason for a stop is kept in `stopped`; once set it is never cleared, so later steps do nothing
 * and Run reports it. Input is queued before the frames that are to see it.
 */
#include "app/ScriptRunner.h"

#include "app/ScriptHooks.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

ScriptRunner::Result Error(const ScriptCommand& command, const std::string& message) {
    return {ScriptRunner::Outcome::ScriptError, "line " + std::to_string(command.line) + ": " + message};
}

ScriptRunner::Result Ok() {
    return {};
}

// A name from the script, quoted as the parser quotes a bad line: escaped and
// cut, so a huge name cannot flood the error.
constexpr std::size_t QUOTED_NAME_BYTES = 200;
std::string Quoted(const std::string& name) {
    return "'" + engine::EscapeForLog(name, QUOTED_NAME_BYTES) + "'";
}

std::string Pixel(engine::Vector2 p) {
    return "(" + std::to_string(static_cast<int>(std::lround(p.x))) + ", " +
           std::to_string(static_cast<int>(std::lround(p.y))) + ")";
}

} // namespace

// Quit and FrameLimit share status 0 with Finished: a run ended by the game or by its limit is not
// a failure.
int ScriptRunner::Result::ExitCode() const {
    switch (outcome) {
    case Outcome::ScriptError:
        return 2;
    case Outcome::Failure:
        return 1;
    default:
        return 0;
    }
}

// Keeps references to the engine and its input source, so the engine must outlive the runner. The
// frame rate is raised to at least 1 because Step divides by it.
ScriptRunner::ScriptRunner(engine::Engine& engine, int fps, ScreenshotWriter screenshot)
    : engine(engine), input(engine::ScriptedInput::Attach(engine)), fps(std::max(1, fps)),
      screenshot(std::move(screenshot)) {}

ScriptRunner::Result ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    // The first scene loads at the start of the first frame: run it, so the
    // first line already sees the scene on screen.
    if (engine.TimeData().frameCount == 0 && !Step())
        return {stopped, {}};
    for (const ScriptCommand& command : commands) {
        Result result = Execute(command);
        if (result.outcome != Outcome::Finished)
            return result;
        // Execute returns Ok even when its frames were cut short, so a stop in the middle of a
        // command shows up only here.
        if (stopped != Outcome::Finished)
            return {stopped, {}};
    }
    return {};
}

bool ScriptRunner::Step() {
    if (stopped != Outcome::Finished)
        return false;
    // Tested before stepping as well as after, so a limit of 0, or one already passed, runs no
    // frame at all.
    if (frameLimit >= 0 && engine.TimeData().frameCount >= frameLimit) {
        stopped = Outcome::FrameLimit;
        return false;
    }
    engine.Step(1.0f / static_cast<float>(fps));
    // Asked before the limit, so a game that quits in the last allowed frame is reported as Quit.
    if (engine::Application::QuitRequested()) {
        stopped = Outcome::Quit;
    } else if (frameLimit >= 0 && engine.TimeData().frameCount >= frameLimit) {
        engine::Log(engine::Str("Frame limit of ", frameLimit, " reached"));
        stopped = Outcome::FrameLimit;
    }
    return stopped == Outcome::Finished;
}

bool ScriptRunner::StepFrames(long long count) {
    for (long long i = 0; i < count; ++i)
        if (!Step())
            return false;
    return true;
}

// In a window 600 pixels high, row 0 becomes 599 and row 599 becomes 0. The right and bottom
// bounds are exclusive: y = 600 is refused, and `out` is then left as it was.
bool ScriptRunner::ToScreen(float x, float y, engine::Vector2& out) const {
    // Pixel rows are counted from the top in scripts and from the bottom in
    // the engine: row 0 is the engine's row height - 1.
    int width = engine::Screen::width(), height = engine::Screen::height();
    if (x < 0.0f || y < 0.0f || x >= static_cast<float>(width) || y >= static_cast<float>(height))
        return false;
    out = {x, static_cast<float>(height - 1) - y};
    return true;
}

ScriptRunner::Result ScriptRunner::Execute(const ScriptCommand& command) {
    const std::vector<float>& n = command.numbers;
    switch (command.op) {
    case ScriptOp::Wait:
        // The small subtraction absorbs float error before rounding up. `wait 0.1` at 60 fps gives
        // about 6.00000009, which would round up to 7 frames; less 1e-4 it gives 6. `wait 0` comes
        // to just under zero and rounds up to no frames.
        StepFrames(static_cast<long long>(std::ceil(static_cast<double>(n[0]) * fps - 1e-4)));
        return Ok();
    case ScriptOp::Frames:
        StepFrames(static_cast<long long>(n[0]));
        return Ok();
    case ScriptOp::Tap: {
        engine::Vector2 pixel;
        if (!ToScreen(n[0], n[1], pixel))
            return Error(command, "tap " + Pixel({n[0], n[1]}) + " is outside the " +
                                      std::to_string(engine::Screen::width()) + "x" +
                                      std::to_string(engine::Screen::height()) + " window");
        return Tap(command, pixel);
    }
    case ScriptOp::Click:
        return Click(command);
    case ScriptOp::Drag:
        return Drag(command);
    case ScriptOp::Key: {
        engine::KeyCode key = engine::KeyCode::None;
        // The command stores the key's name and not its code, so the lookup the parser made is
        // repeated here.
        if (!engine::KeyCodeFromName(command.text, key) || key == engine::KeyCode::None)
            return Error(command, "unknown key " + Quoted(command.text));
        input.KeyPress(key);
        StepFrames(2);
        return Ok();
    }
    case ScriptOp::Ads: {
        const ScriptHooks::AdsHandler& ads = ScriptHooks::Current().Ads();
        // With no handler set the line is skipped with a warning and the script goes on; an error
        // from a handler ends the run.
        if (!ads) {
            engine::LogWarning("No ad network is present; 'ads " + command.text + "' ignored");
            return Ok();
        }
        if (std::string error = ads(command.text); !error.empty())
            return Error(command, "ads: " + error);
        return Ok();
    }
    case ScriptOp::Screenshot: {
        std::string error;
        // Not built with Error(), which would make this a ScriptError and change the exit status
        // from 1 to 2.
        if (!screenshot)
            return {Outcome::Failure, "line " + std::to_string(command.line) + ": no screen to capture"};
        if (!screenshot(command.text, error))
            return {Outcome::Failure, "line " + std::to_string(command.line) + ": screenshot: " + error};
        return Ok();
    }
    case ScriptOp::Quit:
        stopped = Outcome::Quit;
        return {Outcome::Quit, {}};
    }
    return Ok();
}

// Takes engine pixels, counted from the bottom: Execute converts with ToScreen first, while Click
// passes on what ScreenCentre found.
ScriptRunner::Result ScriptRunner::Tap(const ScriptCommand& command, engine::Vector2 pixel) {
    input.MouseMove(pixel);
    input.Click(pixel);
    StepFrames(2);
    return Ok();
}

ScriptRunner::Result ScriptRunner::Click(const ScriptCommand& command) {
    // Panels hidden by moving them away stay active: take the first active
    // object of that name whose centre is inside the window, and say why the
    // first active one cannot be tapped only when none can.
    std::optional<engine::Vector2> onScreen;
    std::string firstProblem;
    bool named = false, active = false;
    engine.ForEachObject([&](engine::GameObject& object) {
        // The walk still visits the remaining objects after a hit; this test passes over them, so
        // the first usable match is kept.
        if (onScreen || object.name != command.text)
            return;
        named = true;
        if (!object.activeInHierarchy())
            return;
        active = true;
        std::string problem;
        std::optional<engine::Vector2> point = ScreenCentre(object, problem);
        if (point)
            onScreen = point;
        else if (firstProblem.empty())
            firstProblem = problem;
    });
    if (onScreen)
        return Tap(command, *onScreen);
    if (!named)
        return Error(command, "no object named " + Quoted(command.text));
    if (!active)
        return Error(command, Quoted(command.text) + " is not active");
    return Error(command, firstProblem);
}

std::optional<engine::Vector2> ScriptRunner::ScreenCentre(engine::GameObject& target, std::string& problem) {
    const std::string& name = target.name;
    engine::Vector2 point;
    // The finders are asked first; the main camera is used only for objects none of them knows.
    // Both ways give engine pixels, so the result must not go through ToScreen.
    if (std::optional<engine::Rect> rect = ScriptHooks::Current().FindScreenRect(target)) {
        point = rect->center();
    } else {
        engine::Camera* camera = engine::Camera::main();
        if (!camera) {
            problem = "no main camera to find " + Quoted(name) + " on screen";
            return std::nullopt;
        }
        engine::Vector3 screen = camera->WorldToScreenPoint(target.transform()->position());
        // A point behind the camera can still project to x and y inside the window, so depth is
        // tested before the bounds.
        if (screen.z < 0.0f) {
            problem = Quoted(name) + " is behind the camera";
            return std::nullopt;
        }
        point = {screen.x, screen.y};
    }
    int width = engine::Screen::width(), height = engine::Screen::height();
    if (point.x < 0.0f || point.y < 0.0f || point.x >= static_cast<float>(width) ||
        point.y >= static_cast<float>(height)) {
        problem = Quoted(name) + " is off screen at " + Pixel(point);
        return std::nullopt;
    }
    return point;
}

ScriptRunner::Result ScriptRunner::Drag(const ScriptCommand& command) {
    const std::vector<float>& n = command.numbers;
    engine::Vector2 from, to;
    if (!ToScreen(n[0], n[1], from) || !ToScreen(n[2], n[3], to))
        return Error(command, "drag from " + Pixel({n[0], n[1]}) + " to " + Pixel({n[2], n[3]}) + " leaves the window");
    // `drag` over 0.5 seconds at 60 fps makes 30 moves, with t running from 1/30 to exactly 1, so
    // the last move lands on `to`. Zero seconds still makes one move, straight to the end.
    long long moves = std::max<long long>(1, std::llround(static_cast<double>(n[4]) * fps));
    input.MouseMove(from);
    input.MouseDown(from);
    if (!Step())
        return Ok();
    for (long long i = 1; i <= moves; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(moves);
        input.MouseMove(engine::Vector2::LerpUnclamped(from, to, t));
        if (!Step())
            return Ok();
    }
    input.MouseUp(to);
    Step();
    return Ok();
}

} // namespace app
