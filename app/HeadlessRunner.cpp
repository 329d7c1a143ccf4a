/*
 * Runs the program without a display, from script loading to exit status. The script is parsed
 * before the engine exists, so a bad one costs no setup. Engine, platform and script runner then
 * live in an inner block, and the settings store is released after that block has ended.
 */
#include "app/HeadlessRunner.h"

#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "engine/core/Engine.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/sdl/SdlPlatform.h"

namespace app {

// The parameter hides the member of the same name, so the move is from the parameter. The stream
// is kept by reference and must outlive the runner.
HeadlessRunner::HeadlessRunner(Options options, std::ostream& err) : options(std::move(options)), err(err) {}

int HeadlessRunner::Run() {
    Script::ParseResult script;
    if (!options.scriptPath.empty()) {
        script = Script::Load(options.scriptPath);
        if (!script.Ok()) {
            err << "minigames: " << options.scriptPath << ": " << script.error << '\n';
            return 2;
        }
    }

    int status = 0;
    {
        // Declared before the ScriptRunner, which refers to it and is therefore destroyed first.
        engine::Engine engine;
        engine.FollowFramesWithWallClock();
        if (!ProgramSetup::Prepare(options, engine, scenes, err))
            return 1;

        engine::SdlPlatform& platform = engine.System<engine::SdlPlatform>();
        engine::SdlWindowSettings window;
        window.width = options.width;
        window.height = options.height;
        window.headless = true;
        std::string error;
        if (!platform.Open(window, error)) {
            err << "minigames: " << error << '\n';
            return 1;
        }
        platform.drawEveryFrame = false;
        // No audio output: the sources keep their state and nothing is mixed.
        if (!ProgramSetup::LoadFirstScene(engine, err))
            return 1;

        ScriptRunner runner(engine, options.fps, [&platform](const std::string& path, std::string& error) {
            return platform.SaveScreenshot(path, error);
        });
        ScriptRunner::Result result;
        if (options.scriptPath.empty()) {
            runner.SetFrameLimit(options.frames);
            // The work happens in Step(), which returns false when the run is over.
            while (runner.Step()) {
            }
        } else {
            // Without --frames a script gets -1, not the default of 600, which would cut a longer
            // script short.
            runner.SetFrameLimit(options.framesGiven ? options.frames : -1);
            result = runner.Run(script.commands);
        }
        if (!result.message.empty())
            err << "minigames: " << options.scriptPath << ": " << result.message << '\n';
        status = result.ExitCode();
        // Sent after a successful run alone, and inside the block, while the engine still exists.
        if (status == 0)
            engine.SendApplicationQuit();
    }
    // Let go of the settings file with the engine.
    engine::PlayerPrefs::Use(nullptr);
    return status;
}

} // namespace app
