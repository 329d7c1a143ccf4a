#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

namespace engine {

std::unique_ptr<SdlWindow> SdlWindow::Open(const SdlWindowSettings& settings, std::string& error) {
    std::unique_ptr<SdlWindow> self(new SdlWindow());
    self->headless = settings.headless;
    // The hint outranks the environment, so a headless run never reaches for
    // a display even when one is there.
    if (settings.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // Draw straight into the offscreen window's memory: otherwise SDL
        // loads the system's OpenGL stack to back it with a texture.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("cannot start SDL video: ") + SDL_GetError();
        return nullptr;
    }
    self->videoStarted = true;
    if (!settings.headless && !self->HasDisplay()) {
        error = "no display to open a window on (use --headless to run without one)";
        return nullptr;
    }

    // Shown even headless: SDL skips drawing for a hidden window, and the
    // offscreen driver has no screen to show it on anyway.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN;
    self->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    settings.width, settings.height, flags);
    if (!self->window) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return nullptr;
    }

    if (settings.headless) {
        self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_SOFTWARE);
    } else {
        Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        self->renderer = SDL_CreateRenderer(self->window, -1, rendererFlags);
        if (!self->renderer)
            self->renderer = SDL_CreateRenderer(self->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!self->renderer) {
        error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(self->renderer, SDL_BLENDMODE_BLEND);
    return self;
}

bool SdlWindow::HasDisplay() const {
    // Without a display SDL falls back to its offscreen driver; a window
    // there would run unseen. Only take it when it was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    bool standIn = driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0);
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    return !standIn || (wanted && SDL_strcasecmp(wanted, driver) == 0);
}

SdlWindow::~SdlWindow() {
    if (renderer)
        SDL_DestroyRenderer(renderer);
    if (window)
        SDL_DestroyWindow(window);
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // The last user of SDL lets go of what it keeps besides (hints,
        // the session bus), so nothing outlives the program's SDL use.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
            SDL_Quit();
    }
}

std::uint32_t SdlWindow::WindowId() const {
    return SDL_GetWindowID(window);
}

int SdlWindow::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return w;
}

int SdlWindow::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return h;
}

void SdlWindow::ToggleFullscreen() {
    SDL_SetWindowFullscreen(window, IsFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

bool SdlWindow::IsFullscreen() const {
    return (SDL_GetWindowFlags(window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::SetVSync(bool on) {
    if (!headless)
        SDL_RenderSetVSync(renderer, on ? 1 : 0);
}

void SdlWindow::Minimize() {
    SDL_MinimizeWindow(window);
}

bool SdlWindow::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height, std::string& error) const {
    if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) {
        error = std::string("cannot read the frame size: ") + SDL_GetError();
        return false;
    }
    rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // ABGR8888 is R, G, B, A in memory order on little-endian machines; the
    // RGBA32 alias picks the right one on any byte order.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
        error = std::string("cannot read the frame: ") + SDL_GetError();
        return false;
    }
    return true;
}

void SdlWindow::Present() {
    SDL_RenderPresent(renderer);
}

} // namespace engine
