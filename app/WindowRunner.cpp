#include "app/WindowRunner.h"

#include "app/ProgramSetup.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpSystem.h"
#include "engine/services/AndroidBridge.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/sdl/AudioOutput.h"
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/SdlWindow.h"

#include <chrono>
#include <thread>

namespace app {

WindowRunner::WindowRunner(Options options, std::ostream& err) : options(std::move(options)), err(err) {}

int WindowRunner::Run() {
    using Clock = std::chrono::steady_clock;
    {
        engine::Engine engine;
        if (!ProgramSetup::Prepare(options, engine, {}, err))
            return 1;
        // Real frames take a decoded icon when it is ready, never wait for one.
        engine::HttpSystem::SetFramesWaitForDecodes(false);
        engine::SdlPlatform& platform = engine.System<engine::SdlPlatform>();
        engine::SdlWindowSettings window;
        window.width = options.width;
        window.height = options.height;
        std::string error;
        if (!platform.Open(window, error)) {
            err << "minigames: " << error << '\n';
            return 1;
        }
        // The phone's "move to back" minimises the window.
        engine::AndroidBridge::SetMoveTaskToBackHook([&platform] {
            if (engine::SdlWindow* w = platform.Window())
                w->Minimize();
        });
        // Closed before the engine goes (declared after it).
        engine::AudioOutput audio;
        audio.Open();
        if (!ProgramSetup::LoadFirstScene(engine, err))
            return 1;

        int pacedRate = -1;
        Clock::time_point last = Clock::now();
        float frameSeconds = 1.0f / 60.0f; // the first frame has no measured time
        while (!engine::Application::QuitRequested()) {
            if (options.framesGiven && engine.TimeData().frameCount >= options.frames)
                break;
            engine.Step(frameSeconds);

            // Without a target frame rate the display's refresh paces the loop.
            int target = engine::Application::targetFrameRate();
            if (target != pacedRate) {
                platform.Window()->SetVSync(target <= 0);
                pacedRate = target;
            }
            if (target > 0)
                std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / target));
            Clock::time_point now = Clock::now();
            frameSeconds = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        engine.SendApplicationQuit();
    }
    engine::PlayerPrefs::Use(nullptr);
    return 0;
}

} // namespace app
