#pragma once
// The desktop platform as an engine module: owns the window, pumps SDL
// events into the input system at the start of every frame (before the
// snapshot is built) and draws the frame's DrawList after the last destroy
// point. Window events reach the game as application focus and pause; closing
// the window asks the program to quit; F11 toggles full screen.
//
// Headless, drawing is skipped unless a screenshot asks for the frame, so a
// run goes as fast as the game code allows.
#include "engine/core/EngineSystem.h"
#include "engine/input/InputSystem.h"
#include "platform/sdl/SdlWindow.h"

#include <memory>
#include <string>

namespace engine {

class DrawList;
class SdlDrawListPainter;
class SdlTextCache;

class SdlPlatform : public EngineSystem {
public:
    static constexpr int ORDER = InputSystem::ORDER - 100;

    SdlPlatform();
    ~SdlPlatform() override;

    // The platform of the current engine (made on first use).
    static SdlPlatform& Get();

    // Opens the window and the fonts, and installs the real font metrics.
    // False with `error` when the window cannot open; a missing font only
    // logs an error (text is then not drawn).
    bool Open(const SdlWindowSettings& settings, std::string& error);
    bool IsOpen() const { return window != nullptr; }
    SdlWindow* Window() const { return window.get(); }

    int Order() const override { return ORDER; }
    void BeginFrame() override;
    void EndFrame() override;

    // Draws the last built frame and writes it as a PNG file.
    bool SaveScreenshot(const std::string& path, std::string& error);

    // Draw and present every frame (windowed) or only for screenshots.
    bool drawEveryFrame = true;

private:
    void PumpEvents();
    void HandleWindowEvent(const void* sdlEvent);
    void ApplyResolutionRequest();
    void ReportScreen();
    void Paint();

    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<SdlTextCache> text;
    std::unique_ptr<SdlDrawListPainter> painter;
    int reportedWidth = -1;
    int reportedHeight = -1;
    bool minimized = false;
};

} // namespace engine
