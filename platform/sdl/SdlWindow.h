#pragma once
// The desktop window and its SDL renderer. Headless, the same window opens on
// SDL's offscreen video driver with the software renderer, so a headless
// frame is drawn exactly as a windowed one and can be read back.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct SdlWindowSettings {
    int width = 540;
    int height = 960;
    bool headless = false;
    // Windowed only: wait for the display refresh when presenting.
    bool vsync = true;
    std::string title = "minigames";
};

class SdlWindow {
public:
    // Starts SDL video and opens the window; nullptr with `error` on failure.
    static std::unique_ptr<SdlWindow> Open(const SdlWindowSettings& settings, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Window() const { return window; }
    SDL_Renderer* Renderer() const { return renderer; }
    bool IsHeadless() const { return headless; }
    std::uint32_t WindowId() const;

    // The size of the drawing surface in pixels.
    int Width() const;
    int Height() const;

    void ToggleFullscreen();
    bool IsFullscreen() const;
    void SetVSync(bool on);
    void Minimize();

    // The frame drawn so far (call before Present), RGBA rows top first.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) const;
    void Present();

private:
    SdlWindow() = default;
    bool HasDisplay() const;

    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool headless = false;
    bool videoStarted = false;
};

} // namespace engine
