/*
 * Turns SDL's window and events into engine input, and the engine's last DrawList into pixels.
 * Open builds the window, the text cache on its renderer and the painter on both; the frame hooks
 * do nothing until a window exists. BeginFrame applies a pending resolution request, drains SDL's
 * queue into InputSystem and then reports the screen size if it changed. EndFrame paints and
 * presents, while SaveScreenshot paints on its own and reads the pixels back. Positions are
 * flipped on the way in, so the engine sees y growing upwards.
 */
#include "platform/sdl/SdlPlatform.h"

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderSystem.h"
#include "platform/sdl/SdlDrawListPainter.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/SdlTextCache.h"

#include <SDL.h>

namespace engine {
namespace {

const DrawList& FrameDrawList() {
    return RenderSystem::Get().LastDrawList();
}

InputEvent MakeEvent(InputEventKind kind) {
    InputEvent e;
    e.kind = kind;
    return e;
}

} // namespace

SdlPlatform::SdlPlatform() = default;

// Tears down in reverse order of use: the painter refers to the text cache, and both hold the
// window's renderer. The font measurer calls into the text cache, so it is removed before the
// cache goes. `text` is null if no window was ever opened.
SdlPlatform::~SdlPlatform() {
    if (text)
        text->UninstallFontMetrics();
    painter.reset();
    text.reset();
    window.reset();
}

SdlPlatform& SdlPlatform::Get() {
    return Engine::Current().System<SdlPlatform>();
}

bool SdlPlatform::Open(const SdlWindowSettings& settings, std::string& error) {
    window = SdlWindow::Open(settings, error);
    if (!window)
        return false;
    text = std::make_unique<SdlTextCache>(window->Renderer());
    std::string fontError;
    if (text->LoadFonts(SdlTextCache::FONT_FOLDER, fontError)) {
        text->InstallFontMetrics();
    } else {
        LogError("No text will be drawn: " + fontError);
    }
    painter = std::make_unique<SdlDrawListPainter>(window->Renderer(), *text);
    // Queues the size and DPI now, so they are waiting before the first BeginFrame.
    ReportScreen();
    return true;
}

void SdlPlatform::BeginFrame() {
    if (!window)
        return;
    ApplyResolutionRequest();
    PumpEvents();
    // Comes last so that a size changed by the request or by an event is reported in the same
    // frame.
    ReportScreen();
}

void SdlPlatform::EndFrame() {
    if (!window || !drawEveryFrame)
        return;
    Paint();
    window->Present();
}

void SdlPlatform::Paint() {
    painter->Paint(FrameDrawList());
    // The caches age only after drawing, so whatever this frame used already carries the current
    // frame number. A screenshot paints too, and so counts as a frame here.
    painter->EndFrame();
    text->EndFrame();
}

bool SdlPlatform::SaveScreenshot(const std::string& path, std::string& error) {
    if (!window) {
        error = "no window is open";
        return false;
    }
    // Painted afresh rather than read from an earlier frame, since with drawEveryFrame off nothing
    // has been drawn. The result is not presented.
    Paint();
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!window->ReadPixels(rgba, width, height, error))
        return false;
    return PngEncoder::Write(path, width, height, rgba.data(), error);
}

void SdlPlatform::ReportScreen() {
    int width = window->Width(), height = window->Height();
    // The reported size starts at -1 x -1, so the first call gets through. DPI is looked up again
    // only when the size changes.
    if (width == reportedWidth && height == reportedHeight)
        return;
    reportedWidth = width;
    reportedHeight = height;
    InputEvent size = MakeEvent(InputEventKind::ScreenSize);
    size.size = {static_cast<float>(width), static_cast<float>(height)};
    InputSystem& input = InputSystem::Get();
    input.Queue(size);
    float ddpi = 0.0f;
    int display = SDL_GetWindowDisplayIndex(window->Window());
    InputEvent dpi = MakeEvent(InputEventKind::ScreenDpi);
    // SDL returns 0 for success and a negative display index for failure; an unknown DPI is sent
    // as 0.
    dpi.value = display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 ? ddpi : 0.0f;
    input.Queue(dpi);
}

void SdlPlatform::ApplyResolutionRequest() {
    InputSystem::ResolutionRequest request = InputSystem::Get().TakeResolutionRequest();
    if (!request.pending)
        return;
    // The mode changes before the size, because the size applies to a plain window. A full screen
    // request ignores width and height, and a zero or negative side leaves the window size as it
    // is.
    if (request.fullScreen != window->IsFullscreen())
        window->ToggleFullscreen();
    if (!request.fullScreen && request.width > 0 && request.height > 0)
        SDL_SetWindowSize(window->Window(), request.width, request.height);
}

void SdlPlatform::PumpEvents() {
    InputSystem& input = InputSystem::Get();
    // SDL counts rows from the top; the engine from the bottom.
    auto flip = [this](float x, float y) { return Vector2{x, static_cast<float>(window->Height() - 1) - y}; };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(&e);
            break;
        case SDL_MOUSEMOTION: {
            // SDL also makes mouse events out of touches. Those are dropped here and for buttons,
            // as the finger events below already deliver the touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID)
                break;
            InputEvent move = MakeEvent(InputEventKind::MouseMove);
            move.position = flip(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
            input.Queue(move);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID)
                break;
            InputEvent press =
                MakeEvent(e.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp);
            // SDL numbers left, middle, right from 1; the engine left, right, middle from 0.
            int button = e.button.button;
            // Extra buttons shift down by one: SDL's 4 becomes 3, just after the engine's middle
            // button 2.
            press.button = button == SDL_BUTTON_LEFT     ? 0
                           : button == SDL_BUTTON_RIGHT  ? 1
                           : button == SDL_BUTTON_MIDDLE ? 2
                                                         : button - 1;
            press.position = flip(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
            input.Queue(press);
            break;
        }
        case SDL_MOUSEWHEEL: {
            InputEvent scroll = MakeEvent(InputEventKind::Scroll);
            // With flipped ("natural") scrolling SDL reports the opposite sign, so both axes are
            // negated to give one meaning on every setup.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            scroll.delta = {e.wheel.preciseX * sign, e.wheel.preciseY * sign};
            input.Queue(scroll);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            InputEvent touch = MakeEvent(e.type == SDL_FINGERDOWN ? InputEventKind::TouchDown
                                         : e.type == SDL_FINGERUP ? InputEventKind::TouchUp
                                                                  : InputEventKind::TouchMove);
            touch.pointerId = static_cast<std::int64_t>(e.tfinger.fingerId);
            // Finger coordinates run from 0 to 1 across the window, so they are scaled to pixels
            // first: 0.5 in a height of 720 is 360, flipped to 359.
            touch.position = flip(e.tfinger.x * static_cast<float>(window->Width()),
                                  e.tfinger.y * static_cast<float>(window->Height()));
            input.Queue(touch);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key makes SDL repeat the key down; only the first press is queued.
            if (e.key.repeat)
                break;
            // The toggle does not consume the key: F11 goes on to the mapping like any other.
            if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !window->IsHeadless())
                window->ToggleFullscreen();
            KeyCode key = SdlKeyMap::FromSdl(e.key.keysym.sym);
            if (key == KeyCode::None)
                break;
            InputEvent press = MakeEvent(e.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp);
            press.key = key;
            input.Queue(press);
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent typed = MakeEvent(InputEventKind::Text);
            // Typed text is UTF-8 that already reflects keyboard layout and input method, which is
            // why it is not derived from the key events.
            typed.text = e.text.text;
            input.Queue(typed);
            break;
        }
        default:
            break;
        }
    }
}

// `sdlEvent` must point to an SDL_Event of type SDL_WINDOWEVENT; the untyped pointer keeps SDL's
// event type out of the header.
void SdlPlatform::HandleWindowEvent(const void* sdlEvent) {
    const SDL_WindowEvent& w = static_cast<const SDL_Event*>(sdlEvent)->window;
    Engine& engine = Engine::Current();
    switch (w.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        engine.SendApplicationFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        InputSystem::Get().Queue(MakeEvent(InputEventKind::FocusLost));
        engine.SendApplicationFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        // The flag pairs each pause with one resume, however many minimize events arrive.
        if (!minimized)
            engine.SendApplicationPause(true);
        minimized = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        // SDL also sends these events when the window was not minimized, for instance when it is
        // first shown; no resume is sent then.
        if (minimized)
            engine.SendApplicationPause(false);
        minimized = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        Application::Quit();
        break;
    default:
        break;
    }
}

} // namespace engine
