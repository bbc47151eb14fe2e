// The desktop window: an SDL2 window and renderer (no vertical sync; the game's frame limiter
// sets the pace), turning window, mouse, touch and key events into input and app events. A
// software window draws its frames in memory and copies each onto the window's surface.
#pragma once

#include "platform/Math.h"
#include "platform/Presentation.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

class Engine;
class Presentation;
class Renderer;

class SdlWindow {
public:
    // nullptr when no display can be opened. SDL's dummy and offscreen drivers count as no
    // display unless asked for (tests of the window's own event handling).
    static std::unique_ptr<SdlWindow> open(const std::string& title, int width, int height,
                                           bool acceptDummyDriver = false,
                                           WindowRenderer choice = WindowRenderer::Automatic);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    Renderer& renderer() { return *renderer_; }
    // Shows the frame drawn.
    void present();
    // Draws software frames (see WindowRenderer).
    bool software() const { return software_; }
    SDL_Window* sdl() const { return window_; }
    Vec2 size() const;
    // Mouse and touch to the pointer, Escape and the back button to the back key, minimise
    // and restore to pause, focus changes to focus, close to a quit request.
    void pumpEvents(Engine& engine, Presentation& presentation);
    // Minimised: the app is in the background and runs no frames.
    bool minimized() const { return minimized_; }
    // Sleeps until the window has an event (or the timeout passes), then handles every event
    // waiting, as pumpEvents does.
    void waitForEvents(Engine& engine, Presentation& presentation, int timeoutMs);

private:
    SdlWindow() = default;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    bool software_ = false;
    bool minimized_ = false;
};

} // namespace eng
